#include "game/top_bar.h"

#include "profile/player.h"
#include "support/game_test.h"
#include "ui/ui_mgr.h"

namespace {

class TopBarTest : public GameTest {
 protected:
  void LaunchToPage() {
    Launch();
    WaitUntil([&] { return IsTappable("buttonUndo"); });
  }
  float BarY() { return ObjectAt("GamePage/topBar/rtContainer").AnchoredPosition().y; }
  int Balance() { return DataMgr::S().player().coins(); }

  // Runs frames until the bar has been in and out again, counting how often it came in.
  int EntriesUntilOut(double limit = 10) {
    int entries = 0;
    bool in = false;
    for (int frame = 0; frame < limit * 60; ++frame) {
      RunFrames();
      const bool nowIn = BarY() < TopBar::kHiddenY;
      if (nowIn && !in) ++entries;
      if (!nowIn && in) return entries;
      in = nowIn;
    }
    return -1;
  }
};

TEST_F(TopBarTest, TwoCreditsInQuickSuccessionSlideTheBarInOnceAndOutOnce) {
  LaunchToPage();
  EXPECT_EQ(BarY(), TopBar::kHiddenY);
  int done = 0;
  DataMgr::S().player().SetCoins(Balance() + 50);
  UIMgr::S().AddCoins(
      20, {}, [&] { ++done; }, false);
  RunFrames(6);
  UIMgr::S().AddCoins(
      30, {}, [&] { ++done; }, false);
  EXPECT_EQ(EntriesUntilOut(), 1);
  Wait(0.5);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(TextOf("GamePage/topBar/textCoins"), std::to_string(Balance()));
}

TEST_F(TopBarTest, ASpendCountsDownWithoutSliding) {
  PresetPref("Player_coins", 100);
  LaunchToPage();
  DataMgr::S().player().SetCoins(60);
  UIMgr::S().AddCoins(-40, {}, nullptr, true);
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    ASSERT_EQ(BarY(), TopBar::kHiddenY);
  }
  EXPECT_EQ(TextOf("GamePage/topBar/textCoins"), "60");
}

TEST_F(TopBarTest, WhileTheHomeMenuShowsACreditCountsUpWithoutSliding) {
  LaunchToPage();
  TopBar::bShow = false;
  DataMgr::S().player().SetCoins(Balance() + 20);
  UIMgr::S().AddCoins(20, {}, nullptr, false);
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    ASSERT_EQ(BarY(), TopBar::kHiddenY);
  }
  TopBar::bShow = true;
  EXPECT_EQ(TextOf("GamePage/topBar/textCoins"), std::to_string(Balance()));
}

}  // namespace
