/*
 * Opens single bars on the UI canvas and checks what they display as values are handed to them.
 * Tests launch the screens first, because Open takes the bar's template and its parent canvas from
 * UIMgr.
 */
#include "game/bars/in_game_top_bar.h"
#include "game/bars/life_bar.h"
#include "profile/player.h"
#include "screens_fixture.h"
#include "ui/effects/notification_effect.h"

namespace {

class BarsTest : public ScreensTest {
 protected:
  template <class Bar>
  Bar& Open(UIComponentName name) {
    UIMgr& ui = UIMgr::S();
    Object& root = Instantiate(ui.GetUIComponentTemplate(name), *ui.uiCanvas);
    // Lets the new bar go through its first frames before a test reads it.
    RunFrames();
    return *root.Get<Bar>();
  }
  static int EffectsShowing() {
    return static_cast<int>(Scene::Root().GetAllInChildren<NotificationEffect>().size());
  }
};

TEST_F(BarsTest, TheCoinCountStartsAtTheBalanceAndThenShowsWhatItIsGiven) {
  PresetPref("Player_coins", 250);
  LaunchWithScreens();
  auto& bar = Open<InGameTopBar>(UIComponentName::InGameTopBar);
  EXPECT_EQ(bar.m_textCoins->GetText(), "250");
  // The shown number must not follow the balance by itself; it moves when DisplayValue is called.
  DataMgr::S().player().SetCoins(300);
  bar.DisplayValue(275);
  EXPECT_EQ(bar.displayedCoins(), 275);
  EXPECT_EQ(bar.m_textCoins->GetText(), "275");
}

TEST_F(BarsTest, OnlyALostLifeShowsItsLossAndTheIconsFollowTheCount) {
  LaunchWithScreens();
  auto& bar = Open<LifeBar>(UIComponentName::LifeBar);
  const auto shownIcons = [&] {
    std::string shown;
    for (const auto& icon : bar.m_lifeIcons) shown += icon->object().IsActive() ? '*' : '.';
    return shown;
  };
  struct Step {
    int life;
    std::string icons;
    int effects;  // Shown so far.
  };
  const Step steps[] = {
      {2, "**.", 0},                  // The first value only sets the start.
      {3, "***", 0},                  // A gain is not a loss.
      {1, "*..", 1},  {4, "*..", 1},  // Out of range: nothing changes.
      {-1, "*..", 1}, {1, "*..", 1}, {0, "...", 2},
  };
  // The count covers the whole scene, so the steps compare against what was there before.
  int before = EffectsShowing();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.life);
    bar.DisplayLife(step.life);
    EXPECT_EQ(shownIcons(), step.icons);
    EXPECT_EQ(EffectsShowing() - before, step.effects);
  }
  // Lets the effects play on, so that errors raised along the way are caught too.
  Wait(3);
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
