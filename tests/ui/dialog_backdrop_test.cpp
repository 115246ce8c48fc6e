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
constexpr auto kGlobalBelow = UIGlobalControlName::DeviceRecoverSelectDialog;
constexpr auto kGlobalAbove = UIGlobalControlName::DeviceRecoverConfirmDialog;
constexpr auto kNotification = UINotificationName::GameOverNotification;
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
    const Template framed = [](Object& parent) -> Object& {
      return kit::Dialog(parent, {.title = "Settings", .height = 900}).root;
    };
    const Template framedOnTop = [](Object& parent) -> Object& {
      return kit::Dialog(
                 parent,
                 {.title = "Settings", .height = 900, .layer = kit::SortingLayer::SystemLayer})
          .root;
    };
    GameDefines::S()->Add(kGlobalBelow, framedOnTop);
    GameDefines::S()->Add(kGlobalAbove, framedOnTop);
    GameDefines::S()->Add(kNotification, framed);
  }

  static Object& Global(UIGlobalControlName name) {
    return *UIMgr::S().GetOpenedGlobalControl(name);
  }
  static float TitleShows(const Object& root) {
    float shown = 1;
    for (const Object* object = root.FindDescendant("textTitle").Get(); object;
         object = object->Parent()) {
      shown *= object->Opacity();
    }
    return shown;
  }

  static Object& Root(UIDialogName name) { return *UIMgr::S().GetOpenedUIDialogByName(name); }
  // How much of the dialog's title shows, all its parents' opacities taken together.
  static float TitleShows(UIDialogName name) { return TitleShows(Root(name)); }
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
  RunFrames(1);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1)) << "in the frame the one on top went";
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
  RunFrames(1);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1));

  Wait(kSettle);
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

// A dialog kept as a global control, such as the restore pair, the pause panel or the ad break,
// or a notification, covers what lies beneath it as a dialog does, and is covered in turn.
TEST_F(DialogBackdropTest, EveryKindOfScreenCoversWhatLiesBeneathIt) {
  OpenAndSettle(kTall);
  m_ui.OpenGlobalControl(kGlobalBelow);
  Wait(kSettle);
  EXPECT_THAT(Showing({kTall}), ElementsAre(0)) << "a dialog under a global control";
  m_ui.OpenGlobalControl(kGlobalAbove);
  Wait(kSettle);
  EXPECT_EQ(TitleShows(Global(kGlobalBelow)), 0) << "a global control under another";
  EXPECT_TRUE(Global(kGlobalBelow).IgnoresTouches());
  EXPECT_EQ(TitleShows(Global(kGlobalAbove)), 1);

  m_ui.CloseGlobalControl(kGlobalAbove);
  RunFrames(1);
  EXPECT_EQ(TitleShows(Global(kGlobalBelow)), 1);
  EXPECT_FALSE(Global(kGlobalBelow).IgnoresTouches());
  m_ui.CloseGlobalControl(kGlobalBelow);
  RunFrames(1);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1));

  m_ui.OpenUINotification(kNotification);
  Wait(kSettle);
  EXPECT_THAT(Showing({kTall}), ElementsAre(0)) << "a dialog under a notification";
  OpenAndSettle(kShort);
  EXPECT_EQ(TitleShows(*m_ui.GetOpenedUINotificationByName(kNotification)), 0);
  EXPECT_THAT(Showing({kShort}), ElementsAre(1));
  m_ui.CloseUIDialog(kShort);
  m_ui.CloseUINotification(kNotification);
  RunFrames(1);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1));
}

// The block that guards a flow shows nothing of its own, so the flow's screens stay in sight.
TEST_F(DialogBackdropTest, TheInputBlockLeavesTheDialogsBeneathInSight) {
  OpenAndSettle(kTall);
  m_ui.BlockControl(true);
  Wait(kSettle);
  EXPECT_THAT(Showing({kTall}), ElementsAre(1));
  m_ui.BlockControl(false);
}

// A chain of screens: the next opening in the frame the last one closed never shows the dialog
// beneath, and one opening a frame later hides it at once rather than fading it in sight.
TEST_F(DialogBackdropTest, ADialogCoveredAgainWithinAMomentDoesNotFlash) {
  OpenAndSettle(kTall);
  OpenAndSettle(kShort);
  std::vector<float> shown;
  const auto note = [&] {
    RunFrames(1);
    shown.push_back(TitleShows(kTall));
  };
  m_ui.CloseUIDialog(kShort);
  m_ui.OpenUIDialog(kOther);
  for (int frame = 0; frame < 3; ++frame) note();
  m_ui.CloseUIDialog(kOther);
  note();
  m_ui.OpenUIDialog(kShort);
  for (int frame = 0; frame < 3; ++frame) note();
  EXPECT_THAT(shown, ElementsAre(0, 0, 0, 1, 0, 0, 0));
}

}  // namespace
