/*
 * Drives the tutorial guide through the running game and checks where it points, what its tap does
 * and what it stores. Fake tagged buttons stand in for real ones in most tests, while the wand and
 * bag tests use the real dialogs. A free guide hangs a GuideEffect on its button; a forced one
 * opens GuideDialog and moves the button under it. Progress is read back through `Step`, where -1
 * means done and 0 still pending, and `m_taps` shows that the button's own action ran.
 */
#include "engine/ui/button.h"
#include "features/guide/guide_button.h"
#include "features/guide/guide_dialog.h"
#include "features/guide/task_guide.h"
#include "game/magic_wand_dialog.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "store/bag/bag_cells.h"
#include "store/themes/theme.h"
#include "support/game_test.h"
#include "ui/ui_mgr.h"

namespace {

using ItemStatus = ThemeItem::ItemStatus;

class GuideTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    WaitUntil([&] { return IsTappable("buttonUndo"); });
    Wait(0.5);
  }
  static TaskGuide& Guide() { return *TaskGuide::S(); }

  // A button of its own on the screen, with the guide's marker; `cellIndex` makes it a bag cell.
  GuideButton& AddGuided(const std::string& tag, Vec2 at, int cellIndex = -1) {
    // The counter keeps names apart when tags repeat: two "BackgroundItem" buttons made fourth and
    // fifth become "BackgroundItem3" and "BackgroundItem4", so a tap by name reaches the right
    // one.
    const std::string name = tag + std::to_string(m_made++);
    Object& object = Instantiate(
        [&](Object& parent) -> Object& {
          Object& made = parent.AddChild(name);
          made.SetSize({200, 120});
          made.SetAnchoredPosition(at);
          made.Add<Image>();
          auto& button = made.Add<Button>();
          // Index 0 is a real cell, so -1 is what stands for a plain button.
          if (cellIndex >= 0) {
            auto& cell = made.Add<BagBaseCell>();
            cell.index = cellIndex;
            cell.m_mainButton = button;
          }
          made.Add<GuideButton>().guideTag = tag;
          return made;
        },
        *UIMgr::S().uiCanvas);
    // `tag` is copied into the handler because the caller's string may be a temporary, gone long
    // before the tap.
    object.Get<Button>()->onClick.Add(&m_owner, [this, tag] { m_taps.push_back(tag); });
    RunFrames(2);
    return *object.Get<GuideButton>();
  }

  // Tapping by bare name works in both places, since a lifted button changes its parent but not
  // its name. The two frames let the guide react before the caller checks.
  void TapGuided(const GuideButton& button) {
    Tap(button.object().Name());
    RunFrames(2);
  }

  // The button that the forced guide has lifted above its mask, if any.
  Ref<GuideButton> LiftedButton() {
    if (!IsOpen("GuideDialog")) return nullptr;
    for (const Ref<GuideButton>& button : ObjectAt("GuideDialog").GetAllInChildren<GuideButton>()) {
      // Lifted means a direct child of the dialog; a marker nested deeper does not count.
      if (button->object().Parent() == &ObjectAt("GuideDialog")) return button;
    }
    return nullptr;
  }

  // A key that was never written reads as 0, so an untouched guide and a pending one look the same
  // here.
  int Step(const std::string& name) { return Pref<int>("Task_16_" + name).value_or(0); }

  engine::Owner m_owner;
  std::vector<std::string> m_taps;
  int m_made = 0;
};

TEST_F(GuideTest, ASingleTimeGuideWorksOnlyAtItsLevelAndOnceItsMomentPassesItIsDone) {
  struct Case {
    int wins;
    int targetLevel;
    bool working;
    int stepAfter;
  };
  // The guide's level is the one being played, wins + 1: with level 3, one win is too early, two
  // wins fit, and three wins are too late and store -1. Level 0 sets no condition, so it works at
  // 0 wins and at 7.
  const std::vector<Case> cases = {
      {0, 0, true, 0}, {1, 3, false, 0}, {2, 3, true, 0}, {3, 3, false, -1}, {7, 0, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wins << " wins, level " << c.targetLevel);
    // The fourth case stores -1, which would otherwise still be there when the fifth runs.
    PlayerPrefsMgr::DeleteKey("Task_16_x5Video", true);
    DataMgr::S().player().SetTotalWinCount(c.wins);
    EXPECT_EQ(Guide().IsSingleTimeGuideWorking("x5Video", c.targetLevel), c.working);
    EXPECT_EQ(Step("x5Video"), c.stepAfter);
  }
}

TEST_F(GuideTest, AFreeGuidePointsAtItsButtonUntilTappedOnce) {
  GuideButton& wand = AddGuided("Magic", {0, 200});
  Guide().CheckAndShowSingleTimeGuide("Magic", 0, false);
  RunFrames(2);
  ASSERT_TRUE(wand.HasFreeGuide());
  EXPECT_TRUE(Exists(wand.object().Name() + "/GuideEffect"));
  Wait(0.5);
  Shot("guide_free");
  TapGuided(wand);
  EXPECT_FALSE(wand.HasFreeGuide());
  EXPECT_THAT(m_taps, testing::ElementsAre("Magic")) << "the button's own action runs too";
  EXPECT_EQ(Step("Magic"), -1);
  // Asking again after the tap must do nothing, because the stored -1 outlives the first showing.
  Guide().CheckAndShowSingleTimeGuide("Magic", 0, false);
  RunFrames(2);
  EXPECT_FALSE(wand.HasFreeGuide());
}

TEST_F(GuideTest, TheWandsFirstOpeningPointsAtItsFreeUse) {
  // Nothing here asks for the guide: opening the dialog has to start it, and tapping Use has to
  // finish it.
  MagicWandDialog::Show(false, {});
  WaitUntilOpen("MagicWandDialog");
  Wait(0.6);
  EXPECT_TRUE(Exists("MagicWandDialog/buttonUse/GuideEffect"));
  Shot("guide_magic");
  TapWhenReady("MagicWandDialog/buttonUse");
  RunFrames(2);
  EXPECT_EQ(Step("Magic"), -1);
}

TEST_F(GuideTest, AFreeGuideWithoutItsButtonStaysPending) {
  Guide().CheckAndShowSingleTimeGuide("DailySign", 0, false);
  RunFrames(2);
  EXPECT_EQ(Step("DailySign"), 0);
}

TEST_F(GuideTest, TheForcedGuideLiftsOnlyItsButtonAndPutsItBack) {
  GuideButton& other = AddGuided("Other", {0, -300});
  GuideButton& target = AddGuided("LuckySpin", {0, 300});
  // Both are noted before the lift, which changes them. The sibling index matters as well as the
  // parent, since it sets the button's place among its siblings.
  Object* parent = target.object().Parent();
  const int index = target.object().SiblingIndex();
  Guide().CheckAndShowSingleTimeGuide("LuckySpin", 0, true);
  Wait(0.5);
  ASSERT_TRUE(IsOpen("GuideDialog"));
  Shot("guide_forced");
  EXPECT_EQ(target.object().Parent(), &ObjectAt("GuideDialog"));
  EXPECT_FALSE(IsTappable(other.object().Name())) << "the mask takes every other tap";
  TapGuided(target);
  EXPECT_FALSE(IsOpen("GuideDialog"));
  EXPECT_EQ(target.object().Parent(), parent);
  EXPECT_EQ(target.object().SiblingIndex(), index);
  // The tap can land in mid-pulse, so the scale must be put back too.
  EXPECT_EQ(target.object().Scale(), Vec2(1, 1));
  EXPECT_THAT(m_taps, testing::ElementsAre("LuckySpin"));
  EXPECT_EQ(Step("LuckySpin"), -1);
}

TEST_F(GuideTest, TheForcedGuidePulsesItsButtonUpWithInSineAndBackWithOutSine) {
  GuideButton& target = AddGuided("LuckySpin", {0, 300});
  // A start other than 1 shows that the pulse builds on the button's own scale: 2 rises to 2.2 and
  // returns to 2.
  target.object().SetScale(2);
  Guide().CheckAndShowSingleTimeGuide("LuckySpin", 0, true);
  std::vector<float> scales{target.object().Scale().x};
  for (int frame = 0; frame < 120; ++frame) {
    // One sample a frame makes a distance between indices a number of frames.
    RunFrames();
    scales.push_back(target.object().Scale().x);
  }
  const int kLeg = 30;  // 0.5 s
  // `max_element` returns the first of equal maxima, so a repeating pulse is measured at its
  // earliest peak.
  const int peak = static_cast<int>(std::ranges::max_element(scales) - scales.begin());
  // These two bounds keep the loop below inside the samples, which it reads from `peak - kLeg` to
  // `peak + kLeg`.
  ASSERT_GE(peak, kLeg);
  ASSERT_LT(peak + kLeg, std::ssize(scales));
  EXPECT_NEAR(scales[peak], 2.2f, 1e-4);
  for (int step = 0; step <= kLeg; ++step) {
    const float progress = static_cast<float>(step) / kLeg;
    // Halfway, at step 15, InSine gives about 0.293 and so 2.059 on the way up; OutSine gives
    // about 0.707 and so 2.059 on the way back.
    EXPECT_NEAR(scales[peak - kLeg + step], 2 + 0.2f * engine::Eased(Ease::InSine, progress), 1e-3)
        << "up, at " << progress;
    EXPECT_NEAR(scales[peak + step], 2.2f - 0.2f * engine::Eased(Ease::OutSine, progress), 1e-3)
        << "back, at " << progress;
  }
}

// A cell's marker sits on the cell and its button inside it; and the screen that holds it may still
// be sliding in when the guide lifts it. The player must be able to tap it where it comes to rest.
TEST_F(GuideTest, TheForcedGuideHearsAButtonInsideItsCellAndFollowsItsSlidingScreen) {
  Object& screen = UIMgr::S().uiCanvas->AddChild("SlidingScreen");
  screen.SetSize({1080, 1920});
  screen.SetAnchoredPosition({0, -1500});
  Object& cell = screen.AddChild("guidedCell");
  cell.SetSize({200, 120});
  Object& inside = cell.AddChild("mainButton");
  inside.SetSize({200, 120});
  inside.Add<Image>();
  inside.Add<Button>().onClick.Add(&m_owner, [this] { m_taps.push_back("cell"); });
  cell.Add<GuideButton>().guideTag = "LuckySpin";
  RunFrames(2);

  Guide().CheckAndShowSingleTimeGuide("LuckySpin", 0, true);
  Wait(0.3);
  ASSERT_TRUE(IsOpen("GuideDialog"));
  // The lifted cell hangs under the dialog by now, so moving its old screen does not carry it
  // along; the guide has to follow.
  screen.SetAnchoredPosition({0, 0});  // It has slid in.
  RunFrames(2);
  ASSERT_TRUE(IsTappable("guidedCell/mainButton"));
  Tap("guidedCell/mainButton");
  RunFrames(2);
  EXPECT_FALSE(IsOpen("GuideDialog"));
  EXPECT_THAT(m_taps, testing::ElementsAre("cell"));
  EXPECT_EQ(cell.Parent(), &screen);
}

// A button that never comes must not leave a mask over the game for good.
TEST_F(GuideTest, AForcedGuideWhoseButtonNeverComesGivesUpAndStaysPending) {
  Guide().CheckAndShowSingleTimeGuide("Nowhere", 0, true);
  // The mask is up before any button is found, which is why the search needs a time limit.
  RunFrames(2);
  EXPECT_TRUE(IsOpen("GuideDialog"));
  Wait(GuideDialog::kSearchSeconds + 0.5);
  EXPECT_FALSE(IsOpen("GuideDialog"));
  EXPECT_TRUE(IsTappable("buttonUndo"));
  EXPECT_EQ(Step("Nowhere"), 0);
}

// The statuses are given to the second background and the second effect; `lastPage` is 0 for
// backgrounds and 1 for effects, and `targets` is the expected order of pointing.
struct ThemeCase {
  const char* what;
  ItemStatus background;
  ItemStatus effect;
  int lastPage;
  std::vector<std::string> targets;
};

TEST_F(GuideTest, TheThemeGuidePointsAtTheTabsAndItemsItNeeds) {
  const std::vector<ThemeCase> cases = {
      {"a new background, last on the effects",
       ItemStatus::NewAvailable,
       ItemStatus::Locked,
       1,
       {"BackgroundTab", "BackgroundItem", "EffectTab", "EffectItem", "CloseTheme"}},
      {"a new background, last on the backgrounds",
       ItemStatus::NewAvailable,
       ItemStatus::NewAvailable,
       0,
       {"BackgroundItem", "EffectTab", "EffectItem", "CloseTheme"}},
      {"a seen background and a new effect, last on the effects",
       ItemStatus::Normal,
       ItemStatus::NewAvailable,
       1,
       {"EffectItem", "CloseTheme"}},
  };
  std::map<std::string, GuideButton*> buttons;
  float y = -600;
  for (const char* tag : {"BackgroundTab", "EffectTab", "CloseTheme"}) {
    // `y` grows before use, giving -350, -100 and 150: far enough apart for buttons 120 high.
    buttons[tag] = &AddGuided(tag, {-250, y += 250});
  }
  // Only the cell of the second item is pointed at.
  AddGuided("BackgroundItem", {250, -500}, 0);
  buttons["BackgroundItem"] = &AddGuided("BackgroundItem", {250, -250}, 1);
  // This decoy, like the one for the backgrounds, is made before the real target, so a guide that
  // took the first button with a matching tag would fail.
  AddGuided("EffectItem", {250, 0}, 2);
  buttons["EffectItem"] = &AddGuided("EffectItem", {250, 250}, 1);

  Theme& theme = DataMgr::S().theme();
  for (const ThemeCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefsMgr::DeleteKey("Task_16_ChangeTheme", true);
    theme.GetAllBackgrounds().at(1).status = c.background;
    theme.GetAllEffects().at(1).status = c.effect;
    theme.SetLastThemePageIndex(c.lastPage);
    Guide().CheckAndShowThemeGuide();
    std::vector<std::string> pointed;
    // One round more than the expected targets lets a surplus target show up in `pointed`, yet
    // ends the loop if the guide gets stuck.
    for (size_t i = 0; i < c.targets.size() + 1 && IsOpen("GuideDialog"); ++i) {
      Wait(0.3);
      for (const auto& [tag, button] : buttons) {
        if (button->object().Parent() == &ObjectAt("GuideDialog")) {
          pointed.push_back(tag);
          // As the bag does when its tab changes.
          if (tag == "BackgroundTab") theme.SetLastThemePageIndex(0);
          if (tag == "EffectTab") theme.SetLastThemePageIndex(1);
          TapGuided(*button);
          // The tap may already have lifted the next button; going on through the map could record
          // it in the same round, without the wait.
          break;
        }
      }
    }
    EXPECT_EQ(pointed, c.targets);
    EXPECT_FALSE(IsOpen("GuideDialog"));
    EXPECT_EQ(Step("ChangeTheme"), -1);
  }
}

// On the real bag, as a player who has just won a second background meets it: every target the
// theme guide names is a button there.
TEST_F(GuideTest, TheThemeGuideWalksTheRealBagToItsClose) {
  Theme& theme = DataMgr::S().theme();
  theme.GetAllBackgrounds().at(1).status = ItemStatus::NewAvailable;
  // Starting on the effects page makes the background tab the first target.
  theme.SetLastThemePageIndex(1);
  TapWhenReady("buttonTheme");
  WaitUntilOpen("InGameBagDialog");
  std::vector<std::string> pointed;
  // Five targets are expected; the cap of 8 ends a guide that keeps repeating itself.
  while (pointed.size() < 8) {
    // Between two targets the dialog can be open with nothing lifted, so this waits for the next
    // button or for the end.
    WaitUntil([&] { return !IsOpen("GuideDialog") || LiftedButton(); });
    if (!IsOpen("GuideDialog")) break;
    Wait(0.3);
    const Ref<GuideButton> lifted = LiftedButton();
    pointed.push_back(lifted->guideTag);
    Tap("GuideDialog/" + lifted->object().Name());
    RunFrames(2);
  }
  EXPECT_THAT(pointed, testing::ElementsAre("BackgroundTab", "BackgroundItem", "EffectTab",
                                            "EffectItem", "CloseTheme"));
  // The guided tap on the close button must also do its normal work and shut the bag.
  WaitUntilClosed("InGameBagDialog");
  EXPECT_EQ(Step("ChangeTheme"), -1);
}

}  // namespace
