#include "game/game_control_bar.h"

#include "game/game_mgr.h"
#include "support/game_test.h"

namespace {

class ControlBarTest : public GameTest {
 protected:
  void LaunchToPage() {
    Launch();
    WaitUntil([&] { return IsTappable("buttonUndo"); });
  }
  static bool IdleHintShows() { return GameMgr::S()->playingTableUI->m_goAutoHint->IsActive(); }
  GameControlBar& Bar() { return *ObjectAt("gameControlBar").Get<GameControlBar>(); }
};

TEST_F(ControlBarTest, AutomaticHintsAfterTwentyIdleSecondsThenEveryTwelve) {
  LaunchToPage();
  Wait(19);
  EXPECT_FALSE(IdleHintShows());
  Wait(1.5);
  EXPECT_TRUE(IdleHintShows());
  // Without a move, the next one comes 12 s after the first.
  GameMgr::S()->playingTableUI->HideAutoHint();
  Wait(11);
  EXPECT_FALSE(IdleHintShows());
  Wait(1);
  EXPECT_TRUE(IdleHintShows());
  EXPECT_GE(Bar().timerIdPulse(), 0);
  // A move starts the clocks again.
  GameMgr::S()->playingTableUI->HideAutoHint();
  const auto hints = GameMgr::S()->playingRound()->HintMoves();
  const auto* transfer = hints.front()->FirstTransfer();
  ASSERT_TRUE(transfer);
  Tap("C_" + std::to_string(transfer->from()->Top()->cardID));
  Wait(19);
  EXPECT_FALSE(IdleHintShows());
  Wait(2);
  EXPECT_TRUE(IdleHintShows());
}

TEST_F(ControlBarTest, WithAutomaticHintsOffNoTimerRuns) {
  PresetPref("Setting_autoHint", 0);
  LaunchToPage();
  Wait(25);
  EXPECT_FALSE(IdleHintShows());
  EXPECT_EQ(Bar().timerIdPulse(), -1);
  EXPECT_EQ(Bar().timerIdFirstHint(), -1);
  EXPECT_EQ(Bar().timerIdRepeatHint(), -1);
}

TEST_F(ControlBarTest, TheTestWinButtonShowsOnlyWithItsSwitch) {
  for (const bool on : {false, true}) {
    WriteSdkConfig(on ? R"({"testSwitches": ["TestWin"]})" : "{}");
    LaunchToPage();
    EXPECT_EQ(Exists("buttonTestWin"), on);
    Quit();
  }
}

}  // namespace
