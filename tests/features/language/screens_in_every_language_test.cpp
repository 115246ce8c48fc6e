// The screens of the backup, the guides, the rating, the update bonus and the languages, opened in
// every language the game offers: none may cut a text or lack a glyph. With SPIDER_SHOTS set,
// German, Russian and Japanese are photographed.

#include <functional>

#include "engine/text/localization.h"
#include "features/backup/device_recover_dialogs.h"
#include "features/backup/fb_recover_dialogs.h"
#include "features/guide/guide_suit_dialog.h"
#include "features/guide/task_guide_suit.h"
#include "features/rate/rate_dialog.h"
#include "features/update_bonus/update_bonus_dialog.h"
#include "profile/settings/languages_dialog.h"
#include "support/game_test.h"
#include "ui/ui_mgr.h"

namespace {

// One row of the table the test walks in each language. `name` goes into failure messages and
// photo names, and `close` has to take away everything `open` put up, because the next row opens
// on the same running game.
struct Screen {
  const char* name;
  std::function<void()> open;
  std::function<void()> close;
};

void CloseDialog(UIDialogName name) { UIMgr::S().CloseUIDialog(name); }
// Each pass closes one opening, so a control that was opened twice is gone as well. The loop ends
// because the count falls with each close.
void CloseControl(UIGlobalControlName name) {
  while (UIMgr::S().GetGlobalControlOpeningCount(name) > 0) UIMgr::S().CloseGlobalControl(name);
}

// The dialog takes no step as an argument, so the step must be set before it opens. This is what
// tells the offer, question and note rows apart, since all three open the same dialog.
void ShowSuitStep(int step) {
  TaskGuideSuit::S()->SetStep(step);
  GuideSuitDialog::Open({});
}

// The lambdas that need the two summaries copy them, because the locals are gone by the time a row
// is opened.
std::vector<Screen> Screens() {
  const TaskBackup::DataSummary cloud{.rank = 128, .coins = 123456};
  const TaskBackup::DataSummary local{.rank = 7, .coins = 905};
  return {
      {"DeviceRecoverSelectDialog",
       [=] { DeviceRecoverSelectDialog::Show(cloud, local, [](bool) {}); },
       [] {
         CloseControl(UIGlobalControlName::DeviceRecoverSelectDialog);
         // The row is closed from code, not by a player's choice, so time is set back to normal
         // here and later waits run at full speed.
         engine::Time::SetScale(1);
       }},
      {"DeviceRecoverConfirmDialog",
       [=] {
         DeviceRecoverConfirmDialog::Show(
             cloud, [] {}, true);
       },
       [] { CloseControl(UIGlobalControlName::DeviceRecoverConfirmDialog); }},
      {"FBRecoverSelectDialog", [] { FBRecoverSelectDialog::Show(); },
       [] { CloseDialog(UIDialogName::FBRecoverSelectDialog); }},
      {"FBRecoverConfirmDialog", [] { FBRecoverConfirmDialog::Show(true, {}); },
       [] { CloseDialog(UIDialogName::FBRecoverConfirmDialog); }},
      {"GuideSuitDialogOffer", [] { ShowSuitStep(TaskGuideSuit::kOffer); },
       [] { CloseDialog(UIDialogName::GuideSuitDialog); }},
      {"GuideSuitDialogQuestion", [] { ShowSuitStep(TaskGuideSuit::kQuestion); },
       [] { CloseDialog(UIDialogName::GuideSuitDialog); }},
      {"GuideSuitDialogNote", [] { ShowSuitStep(TaskGuideSuit::kNote); },
       [] { CloseDialog(UIDialogName::GuideSuitDialog); }},
      {"RateDialog", [] { RateDialog::Show(); }, [] { CloseDialog(UIDialogName::RateDialog); }},
      {"UpdateBonusDialog", [] { UpdateBonusDialog::Show(150, {}); },
       [] { CloseDialog(UIDialogName::UpdateBonusDialog); }},
      {"NewUpdateDialog", [] { NewUpdateDialog::Show(200, false, {}, {}); },
       [] { CloseDialog(UIDialogName::NewUpdateDialog); }},
      {"LanguagesDialog", [] { LanguagesDialog::Show(); },
       [] { CloseDialog(UIDialogName::LanguagesDialog); }},
  };
}

class ScreensInEveryLanguage : public GameTest {
 protected:
  // Looks through the whole scene and not just the open dialog, so the texts of the table beneath
  // are checked too. The checks are EXPECTs, so one run reports all the texts that fail.
  void CheckTexts(const std::string& where) {
    for (const Ref<Text>& text : Scene::Root().GetAllInChildren<Text>()) {
      // A text that is inactive or under a hidden parent is not on the screen, so its fit does not
      // matter.
      if (!text->IsRunning() || !text->object().IsActiveInHierarchy()) continue;
      EXPECT_FALSE(text->IsCut()) << where << " cuts \"" << text->GetText() << "\" in "
                                  << text->object().Name();
      EXPECT_FALSE(text->HasMissingGlyphs())
          << where << " lacks glyphs for \"" << text->GetText() << '"';
    }
  }
};

TEST_F(ScreensInEveryLanguage, NoScreenCutsATextOrLacksAGlyph) {
  Launch();
  WaitUntil([&] { return IsTappable("buttonUndo"); });
  const std::set<std::string> photographed = {"de", "ru", "ja"};
  for (const engine::Language& language : engine::Localization::Languages()) {
    // The language changes before any row is opened, so each screen builds its texts in the new
    // one.
    engine::Localization::SetLanguage(language.name);
    for (const Screen& screen : Screens()) {
      const std::string where = std::string(screen.name) + " in " + language.name;
      SCOPED_TRACE(where);
      screen.open();
      Wait(0.8);
      // The fourth star is tapped before the check, so the texts are judged as they stand after a
      // rating. `name` is a C string: without the std::string the comparison would be of pointers.
      if (screen.name == std::string("RateDialog")) TapWhenReady("RateDialog/buttonStar4");
      CheckTexts(where);
      if (photographed.contains(language.code))
        Shot(std::string(screen.name) + "_" + language.code);
      screen.close();
      // CheckTexts reads all of the scene, so a dialog still on its way out would be reported
      // under the next screen's name.
      RunFrames(3);
    }
  }
}

}  // namespace
