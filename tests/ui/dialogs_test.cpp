/*
 * Opens the shared dialogs through their static calls, taps their buttons by name and compares the
 * callbacks noted in m_calls with the expected order. The waits let a dialog settle before it is
 * tapped or judged. Since m_calls gathers over a whole test, a callback that should stay silent
 * shows up as an extra entry.
 */
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/dialogs/control_block.h"
#include "ui/dialogs/loading_indicator.h"
#include "ui/dialogs/text_dialog.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DialogsTest = UIFixture;

TEST_F(DialogsTest, OnlyDoneRunsAnAlertsCallbackAndOnlyTheNewest) {
  CommonAlertDialog::ShowWarning("closed", Note("closed"));
  Wait(0.5f);
  Tap(Named("buttonClose"));
  EXPECT_THAT(Open(), IsEmpty());

  CommonAlertDialog::ShowWarning("old", Note("old"));
  Wait(0.5f);
  EXPECT_TRUE(Named("ribbon").IsActiveInHierarchy()) << "a titled alert keeps its band";
  // Shown while the "old" alert is still open. It takes that alert's place, and the later tap on
  // Done runs "new" alone.
  CommonAlertDialog::Show("", "new", "", Note("new"), true);
  Wait(0.5f);
  EXPECT_FALSE(Scene::Find("ribbon")) << "an untitled alert shows no title";
  EXPECT_EQ(TextOf("textButtonTitle"), "OK");
  EXPECT_FALSE(Scene::Find("buttonClose"));
  Tap(Named("buttonDone"));
  EXPECT_THAT(m_calls, ElementsAre("new"));
  EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(DialogsTest, TheControlBlockSwallowsTapsUntilEveryUserHasLetGo) {
  CommonAlertDialog::ShowWarning("beneath", Note("alert"));
  ControlBlock::Show();
  // Two calls to Show need two calls to Hide. Both taps in the loop are swallowed, yet "block" is
  // noted once; only the tap after the second Hide reaches the alert.
  ControlBlock::Show(Note("block"));
  Wait(0.5f);
  for (int user = 0; user < 2; ++user) {
    Tap(Named("buttonDone"));
    ControlBlock::Hide();
  }
  Tap(Named("buttonDone"));
  EXPECT_THAT(m_calls, ElementsAre("block", "alert"));
}

TEST_F(DialogsTest, ASecondLoadingTextDoesNotRestartTheIndicator) {
  // Dismissing with nothing shown must not count against the Show that follows.
  LoadingIndicator::Dismiss();
  LoadingIndicator::Show("first");
  Wait(1);
  LoadingIndicator::Show("second");
  EXPECT_EQ(TextOf("textLoading"), "second");
  // The mask is still at full strength right after the second call, with no frame run in between.
  EXPECT_NEAR(Named("maskImage").Get<Image>()->Alpha(), 0.8f, 0.001f);
  LoadingIndicator::Dismiss();
  Wait(3);
  EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(DialogsTest, TheBubbleTypesWholeCharactersAndTapsMoveItOn) {
  const auto show = [&](const std::string& text) {
    TextDialog::ShowText(text, Note("next"), Note("typed"), Note("closed"),
                         TextDialog::Position::Bottom, true, true);
  };
  const std::string story = "Это очень длинная история";
  show(story);
  for (int frame = 0; frame < 60 && TextOf("text").empty(); ++frame) RunFrames();
  // The first letter takes two bytes in UTF-8, so typing byte by byte would show a broken
  // character here. The text after it is fully transparent.
  EXPECT_EQ(TextOf("text"), "Э<color=#00000000>" + story + "</color>");

  Tap(Named("mainPanelButton"));
  EXPECT_EQ(TextOf("text"), story);
  Tap(Named("mainPanelButton"));
  // The first tap completed the text. "next" is not yet noted right after the second one, and is
  // heard only from the 0.2 s wait on.
  EXPECT_THAT(m_calls, ElementsAre("typed"));
  Wait(0.2f);
  Tap(Named("mainPanelButton"));

  show("ab");
  Wait(1);
  TextDialog::Close();
  Wait(1);
  EXPECT_THAT(m_calls, ElementsAre("typed", "next", "typed", "closed"));
  EXPECT_THAT(Open(), IsEmpty());
}

}  // namespace
