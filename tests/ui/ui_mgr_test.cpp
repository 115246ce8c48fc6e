/*
 * Drives UIMgr on the fixture's empty canvas through pages, dialogs, notifications and global
 * controls, and checks what is open, how it is stacked and what is called when. Pages, listeners
 * and callbacks write into the one list m_calls, so its order shows how they interleave. Elements
 * that a test builds itself are registered with GameDefines before they are asked for.
 */
#include "framework/events/event_system.h"
#include "ui/kit/kit.h"
#include "ui/ui_fixture.h"
#include "ui/ui_page.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A page that passes its callbacks to After instead of calling them at once, so that a replacement
// stays under way while the test looks on. It writes to the test's list by reference, so its last
// entry outlives the page.
struct SlowPage : Component, UIPage {
  explicit SlowPage(std::vector<std::string>& calls) : m_calls(calls) {}
  void PageWillAppearAnimated(Action finished) override { After(0.1f, finished); }
  void PageDidAppear() override { m_calls.push_back("appeared"); }
  void PageWillDisappearAnimated(Action finished) override { After(0.1f, finished); }
  void PageDidDisappear() override { m_calls.push_back("disappeared"); }

  std::vector<std::string>& m_calls;
};

class UIMgrTest : public UIFixture {
 protected:
  static int OrderOf(std::string_view name) { return Named(name).Get<engine::Canvas>()->Order(); }

  UIMgr& m_ui = UIMgr::S();
};

TEST_F(UIMgrTest, ReplacingAPageWaitsForBothAnimations) {
  GameDefines::S()->Add(UIPageName::GamePage, [this](Object& parent) -> Object& {
    return parent.AddChild("page").Add<SlowPage>(m_calls).object();
  });
  m_ui.ReplaceUIPage(UIPageName::GamePage, false, Note("first"));
  const Ref<Object> first = Named("GamePage");
  m_ui.ReplaceUIPage(UIPageName::GamePage, true, Note("second"));
  // No frame has run since the second request, and the old page has to be there still to play its
  // way out.
  EXPECT_TRUE(first);
  // Even three delays of 0.1 in a row end at 0.3, well within this wait.
  Wait(0.5f);

  EXPECT_FALSE(first);
  EXPECT_THAT(m_calls, ElementsAre("appeared", "first", "disappeared", "appeared", "second"));
  EXPECT_THAT(Open(), ElementsAre("GamePage"));
}

TEST_F(UIMgrTest, ADialogIsAnnouncedOnceAndRefilledWhenOpenedAgain) {
  for (const auto message : {UIPageMessage::UIDialogDidShow, UIPageMessage::UIDialogDidHide}) {
    // The count is read while the message is being sent: 1 on showing and 0 on hiding mean that
    // the manager has updated its books before it tells anyone.
    Korva::EventSystem::S().Register(message, &m_owner, [&](int, const Korva::EventArgs& param) {
      m_calls.push_back(NameOf(param.Get<UIDialogName>(0)) + " " +
                        std::to_string(m_ui.GetOpenedUIDialogCount()));
    });
  }
  const auto fill = [&](Object&) { m_calls.push_back("fill"); };
  // The second call returns the dialog already open and fills it again, but sends no second
  // message.
  EXPECT_EQ(m_ui.OpenUIDialog(UIDialogName::CommonAlert, fill),
            m_ui.OpenUIDialog(UIDialogName::CommonAlert, fill));
  // Nothing opens here, and fill must not run: m_calls holds two fills, not three.
  EXPECT_FALSE(m_ui.OpenUIDialog(UIDialogName::RateDialog, fill));
  m_ui.CloseUIDialog(UIDialogName::CommonAlert);
  // Closing what is already closed must send nothing.
  m_ui.CloseUIDialog(UIDialogName::CommonAlert);

  EXPECT_THAT(m_calls, ElementsAre("fill", "CommonAlert 1", "fill", "CommonAlert 0"));
}

TEST_F(UIMgrTest, PopupsStackInTheOrderTheyOpened) {
  GameDefines::S()->Add(UINotificationName::GameOverNotification,
                        [](Object& parent) -> Object& { return kit::Overlay(parent); });
  m_ui.OpenUIDialog(UIDialogName::TextDialog);
  m_ui.OpenUIDialog(UIDialogName::LoadingIndicator);
  m_ui.OpenUIDialog(UIDialogName::CommonAlert);
  m_ui.CloseUIDialog(UIDialogName::LoadingIndicator);
  m_ui.OpenUINotification(UINotificationName::GameOverNotification);

  // With the second of three dialogs closed, CommonAlert stands at 2 and the notification follows
  // at 3: both kinds share one order, and a closed popup leaves no gap.
  EXPECT_EQ(OrderOf("CommonAlert"), 2);
  EXPECT_EQ(OrderOf("GameOverNotification"), 3);
  EXPECT_THAT(Open(), ElementsAre("TextDialog", "CommonAlert", "GameOverNotification"));
}

TEST_F(UIMgrTest, GlobalControlsAreCountedAndHiddenByAReset) {
  constexpr auto kBlock = UIGlobalControlName::ControlBlock;
  const Ref<Object> block = m_ui.OpenGlobalControl(kBlock);
  m_ui.OpenGlobalControl(kBlock);
  m_ui.CloseGlobalControl(kBlock);
  EXPECT_TRUE(block->IsActive());
  m_ui.CloseGlobalControl(kBlock);
  // One close more than there were opens. Were the count to fall to -1, the next open would bring
  // it to 0 and not to the 1 expected below.
  m_ui.CloseGlobalControl(kBlock);
  EXPECT_FALSE(block->IsActive());

  // The control was hidden and not destroyed, so the same object comes back.
  EXPECT_EQ(m_ui.OpenGlobalControl(kBlock), block);
  EXPECT_EQ(m_ui.GetGlobalControlOpeningCount(kBlock), 1);
  // One opening is still counted here; a reset hides the control regardless.
  m_ui.Reset();
  EXPECT_FALSE(block->IsActive());
  EXPECT_THAT(Open(), IsEmpty());
}

// A purchase answer can arrive while the loading scene runs, before the templates are placed.
TEST_F(UIMgrTest, AnElementAskedForBeforeTheTemplatesArePlacedIsRefusedWithAnError) {
  Scene::Find("GameDefines")->Destroy();
  RunFrames();
  EXPECT_EQ(m_ui.OpenUIDialog(UIDialogName::CommonAlert), nullptr);
  EXPECT_EQ(m_ui.OpenGlobalControl(UIGlobalControlName::ControlBlock), nullptr);
  // Each refusal logs one error that names its element, in the order of the calls.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CommonAlert"), HasSubstr("ControlBlock")));
  EXPECT_THAT(Open(), IsEmpty());
}

}  // namespace
