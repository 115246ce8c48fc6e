/*
 * Checks when the top bar slides in for a change of coins, that it hides the status bar beneath
 * it, and that the status bar's clock follows the deal's time. The coin tests change the player's
 * balance first and then call AddCoins, which makes the bar show the change. Positions and texts
 * are then compared frame by frame or after a wait. A separate fixture, which needs no launched
 * game, covers how an image is scaled to its parent.
 */
#include "game/top_bar.h"

#include "framework/events/event_system.h"
#include "framework/utils.h"
#include "game/game_mgr.h"
#include "game/game_status_bar.h"
#include "profile/player.h"
#include "support/engine_test.h"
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
    // The limit is in seconds at 60 frames each, so the default of 10 allows 600 frames.
    for (int frame = 0; frame < limit * 60; ++frame) {
      RunFrames();
      // The bar rests at kHiddenY and slides down into view, so a smaller y means that it is at
      // least partly in.
      const bool nowIn = BarY() < TopBar::kHiddenY;
      if (nowIn && !in) ++entries;
      if (!nowIn && in) return entries;
      in = nowIn;
    }
    // The bar did not come in and go out within the limit; -1 can match no real count.
    return -1;
  }
};

TEST_F(TopBarTest, TwoCreditsInQuickSuccessionSlideTheBarInOnceAndOutOnce) {
  LaunchToPage();
  EXPECT_EQ(BarY(), TopBar::kHiddenY);
  int done = 0;
  // The balance takes the whole 50 at once, and the two calls below show it in parts of 20 and 30.
  DataMgr::S().player().SetCoins(Balance() + 50);
  UIMgr::S().AddCoins(
      20, {}, [&] { ++done; }, false);
  // Six frames are a tenth of a second, so the second credit comes while the first is still being
  // shown.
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
  // The position is checked on every frame of this half second, since a look at the end alone
  // could miss a short slide.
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
  // The flag is static and outlives the page, so it is put back to true.
  TopBar::bShow = true;
  EXPECT_EQ(TextOf("GamePage/topBar/textCoins"), std::to_string(Balance()));
}

// As during a win: nothing of the status bar peeks out from under the top bar.
TEST_F(TopBarTest, TheTopBarCoversTheWholeStatusBar) {
  LaunchToPage();
  Korva::EventSystem::S().Send(UICommonMessage::TopBarShow);
  Wait(0.5);
  const engine::Rect strip = ObjectAt("GamePage/topBar/strip").ScreenRect();
  constexpr float kRounding = 0.5f;
  for (const Ref<Image>& image : ObjectAt("gameStatusBar").GetAllInChildren<Image>()) {
    const Object& drawn = image->object();
    // Inactive images are not drawn, so they cannot peek out.
    if (!drawn.IsActiveInHierarchy()) continue;
    const engine::Rect rect = drawn.ScreenRect();
    EXPECT_TRUE(rect.min.x > strip.min.x - kRounding && rect.min.y > strip.min.y - kRounding &&
                rect.Max().x < strip.Max().x + kRounding &&
                rect.Max().y < strip.Max().y + kRounding)
        << drawn.Parent()->Name() << '/' << drawn.Name() << " reaches out from under the top bar";
  }
}

TEST_F(TopBarTest, TheStatusBarsClockStandsStillWhileGameTimeDoes) {
  LaunchToPage();
  Wait(2.5);
  const std::string running = TextOf("gameStatusBar/textTime");
  EXPECT_NE(running, "00:00");
  Time::SetScale(0);
  // Frames go on running here, so a clock driven by real time would have moved on by three
  // seconds.
  Wait(3);
  EXPECT_EQ(TextOf("gameStatusBar/textTime"), running);
  Time::SetScale(1);
  // More than one whole second, so the text must change whatever fraction the clock had stopped
  // at.
  Wait(1.5);
  EXPECT_NE(TextOf("gameStatusBar/textTime"), running);
}

// Whenever the deal's clock has passed a whole second, so has the bar's: it ends on the time that
// the result shows, never a second short.
TEST_F(TopBarTest, TheStatusBarsClockShowsTheDealsWholeSecondsAsTheyTurn) {
  LaunchToPage();
  const auto& round = *GameMgr::S()->playingRound();
  // Three seconds cross several whole-second turns, and comparing on each frame catches a clock
  // that lags by even one.
  for (int frame = 0; frame < 3 * 60; ++frame) {
    RunFrames();
    ASSERT_EQ(TextOf("gameStatusBar/textTime"), Utils::FormatClock(round.timePassed()))
        << "frame " << frame;
  }
}

// An image scaled to its parent, 200 by 100 around its own 100 by 100.
class ContentModeTest : public EngineTest {};

TEST_F(ContentModeTest, EachModeScalesTheImageToItsParentAsItsNameSays) {
  using Mode = ContentMode::EnumContentMode;
  // The parent is 2 times as wide as the image and 1 times as high: ScaleToFill takes both
  // factors, ScaleAspectFit the smaller for both axes, ScaleAspectFill the larger.
  const std::pair<Mode, Vec2> kScales[] = {
      {Mode::None, {1, 1}},
      {Mode::ScaleToFill, {2, 1}},
      {Mode::ScaleAspectFit, {1, 1}},
      {Mode::ScaleAspectFill, {2, 2}},
  };
  for (const auto& [mode, scale] : kScales) {
    SCOPED_TRACE(static_cast<int>(mode));
    Object& parent = Scene::Root().AddChild("parent");
    parent.SetSize({200, 100});
    Object& image = parent.AddChild("image");
    image.SetSize({100, 100});
    image.Add<ContentMode>().contentMode = mode;
    RunFrames();
    EXPECT_EQ(image.Scale(), scale);
    parent.Destroy();
  }
}

}  // namespace
