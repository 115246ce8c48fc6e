/*
 * Checks the control bar under the table: its automatic hints, the hint button, its slide into
 * view, the hint step panel and the test win button. Most tests launch, wait until the undo button
 * can be tapped and then let time pass, so their timings count from that moment. Preferences and
 * the SDK configuration have to be written before the launch.
 */
#include "game/game_control_bar.h"

#include "framework/loc.h"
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
  // The first hint came at about 20 s and the clock now stands at 20.5, so the second is due at
  // about 32: not at 31.5, but at 32.5.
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
  // Tapping the top card of a hinted move's source pile plays a move, which puts the wait back to
  // the full 20 s.
  Tap("C_" + std::to_string(transfer->from()->Top()->cardID));
  Wait(19);
  EXPECT_FALSE(IdleHintShows());
  Wait(2);
  EXPECT_TRUE(IdleHintShows());
}

// A trackpad's tap brings the press and the release in one frame.
TEST_F(ControlBarTest, HintAnswersAPressAndReleaseAtOnce) {
  LaunchToPage();
  driver().TapAtOnce("buttonHint");
  RunFrames(2);
  EXPECT_TRUE(GameMgr::S()->playingTableUI->IsAnimating()) << "the hint plays";
}

TEST_F(ControlBarTest, WithAutomaticHintsOffNoTimerRuns) {
  PresetPref("Setting_autoHint", 0);
  LaunchToPage();
  // Longer than the 20 s after which a hint would show.
  Wait(25);
  EXPECT_FALSE(IdleHintShows());
  // An id of -1 means that no timer is posted.
  EXPECT_EQ(Bar().timerIdPulse(), -1);
  EXPECT_EQ(Bar().timerIdFirstHint(), -1);
  EXPECT_EQ(Bar().timerIdRepeatHint(), -1);
}

TEST_F(ControlBarTest, TheBarSlidesInFromBelowTheFirstTimeItShows) {
  Launch();
  // Stops as soon as the container exists, while it is still below its place; waiting for a
  // tappable button could miss the slide.
  WaitUntil([&] { return Exists("gameControlBar/rtContainer"); });
  const Object& container = ObjectAt("gameControlBar/rtContainer");
  EXPECT_LT(container.AnchoredPosition().y, 0);
  Wait(GameControlBar::kSlideSeconds + 0.1);
  EXPECT_EQ(container.AnchoredPosition().y, 0);
}

TEST_F(ControlBarTest, TheHintStepPanelNamesTheStepAndOtherKindsKeepTheText) {
  using Type = CardGame::Spider::UserSolutionType;
  LaunchToPage();
  const std::tuple<Type, int, int, std::string> kSteps[] = {
      {Type::MoveCards, 0, 3, Loc::Get("Move") + " : 1/3"},
      {Type::MoveCards, 2, 3, Loc::Get("Move") + " : 3/3"},
      {Type::EmptyPile, 0, 1, Loc::Get("Move a card to an empty stack")},
      {Type::Draw, 0, 1, Loc::Get("Draw")},
      {Type::Collect, 0, 1, Loc::Get("Draw")},
  };
  for (const auto& [type, step, steps, text] : kSteps) {
    SCOPED_TRACE(text);
    Bar().OnHintStepCallback(step, steps, type);
    EXPECT_TRUE(Bar().m_goHintStep->IsActive());
    EXPECT_EQ(Bar().m_textHint->GetText(), text);
    // The auto-win button is hidden by its scale while the step panel shows.
    EXPECT_EQ(Bar().m_buttonAutoWin->object().Scale().x, 0);
  }
  Bar().OnHintStopCallback();
  EXPECT_FALSE(Bar().m_goHintStep->IsActive());
}

TEST_F(ControlBarTest, TheTestWinButtonShowsOnlyWithItsSwitch) {
  for (const bool on : {false, true}) {
    WriteSdkConfig(on ? R"({"testSwitches": ["TestWin"]})" : "{}");
    LaunchToPage();
    EXPECT_EQ(Exists("buttonTestWin"), on);
    // Ends the app so that the next round launches with its own configuration.
    Quit();
  }
}

}  // namespace
