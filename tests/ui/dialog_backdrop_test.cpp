#include "ui/dialog_backdrop.h"

#include "ui/kit/kit.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;

constexpr auto kTall = UIDialogName::StatisticsDialog;
constexpr auto kShort = UIDialogName::GameRuleDialog;
constexpr auto kOther = UIDialogName::ScoreRuleDialog;
constexpr auto kSeeThrough = UIDialogName::StarChestClaimingDialog;
constexpr auto kNotice = UIDialogName::EncourageDialog;
constexpr float kSettle = 0.5f;

// Framed dialogs of three heights, a clear overlay that plays over the dialogs beneath and a
// notice that lets touches through.
class DialogBackdropTest : public UIFixture {
 protected:
  DialogBackdropTest() {
    for (const auto& [name, height] :
         {std::pair{kTall, 1560.0f}, {kShort, 600.0f}, {kOther, 900.0f}}) {
      GameDefines::S()->Add(name, [height](Object& parent) -> Object& {
        return kit::Dialog(parent, {.title = "Settings", .height = height}).root;
      });
    }
    GameDefines::S()->Add(kSeeThrough, [](Object& parent) -> Object& {
      return kit::Overlay(parent, {.scrim = engine::kClear, .showsBeneath = true});
    });
    GameDefines::S()->Add(kNotice, [](Object& parent) -> Object& {
      return kit::Overlay(parent, {.scrim = engine::kClear, .blocksTouches = false});
    });
  }

  static Object& Root(UIDialogName name) { return *UIMgr::S().GetOpenedUIDialogByName(name); }
  // How much of the dialog's title shows, all its parents' opacities taken together.
  static float TitleShows(UIDialogName name) {
    float shown = 1;
    for (const Object* object = Root(name).FindDescendant("textTitle").Get(); object;
         object = object->Parent()) {
      shown *= object->Opacity();
    }
    return shown;
  }
  static std::vector<float> Showing(std::initializer_list<UIDialogName> names) {
    std::vector<float> shown;
    for (const UIDialogName name : names) shown.push_back(TitleShows(name));
    return shown;
  }
  void OpenAndSettle(UIDialogName name) {
    m_ui.OpenUIDialog(name);
    Wait(kSettle);
  }

  UIMgr& m_ui = UIMgr::S();
};

TEST_F(DialogBackdropTest, ADialogBeneathAnotherFadesAndComesBackWholeWhenItCloses) {
  OpenAndSettle(kTall);
  OpenAndSettle(kShort);
  EXPECT_THAT(Showing({kTall, kShort}), ElementsAre(0, 1));
  EXPECT_TRUE(Root(kTall).IgnoresTouches());

  m_ui.CloseUIDialog(kShort);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1)) << "at once, with the one on top";
  EXPECT_FALSE(Root(kTall).IgnoresTouches());
  Wait(kSettle);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1));
  Object& close = *Root(kTall).FindDescendant("buttonClose");
  close.Get<Button>()->onClick.Add(&m_owner, Note("closed"));
  Tap(close);
  EXPECT_THAT(m_calls, ElementsAre("closed"));
}

// Closed in any order, and even while the one beneath is still fading.
TEST_F(DialogBackdropTest, OnlyTheTopmostOfAStackShowsWhicheverClosesFirst) {
  OpenAndSettle(kTall);
  OpenAndSettle(kOther);
  OpenAndSettle(kShort);
  EXPECT_THAT(Showing({kTall, kOther, kShort}), ElementsAre(0, 0, 1));
  m_ui.CloseUIDialog(kOther);
  Wait(kSettle);
  EXPECT_THAT(Showing({kTall, kShort}), ElementsAre(0, 1));
  m_ui.CloseUIDialog(kShort);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1));

  m_ui.OpenUIDialog(kShort);
  RunFrames(2);
  m_ui.CloseUIDialog(kShort);
  Wait(kSettle);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1)) << "the fade ends with the cover";
  EXPECT_FALSE(DialogBackdrop::IsCovered(Root(kTall)));
}

TEST_F(DialogBackdropTest, WhatPlaysOverADialogOrLetsTouchesThroughLeavesItInSight) {
  OpenAndSettle(kTall);
  OpenAndSettle(kSeeThrough);
  OpenAndSettle(kNotice);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1));
  EXPECT_FALSE(Root(kTall).IgnoresTouches());

  OpenAndSettle(kShort);
  EXPECT_THAT(Showing({kTall, kShort}), ElementsAre(0, 1));
  EXPECT_EQ(Root(kSeeThrough).Opacity(), 0);
  EXPECT_EQ(Root(kNotice).Opacity(), 0);
}

}  // namespace
