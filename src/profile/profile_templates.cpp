/*
 * Ties the names of the profile dialogs to the functions that build them. The functions are handed
 * over uncalled, so a new dialog here needs both its name and its builder.
 */
#include "profile/profile_templates.h"

#include "framework/defines/game_defines.h"
#include "profile/settings/change_name_dialog.h"
#include "profile/settings/languages_dialog.h"
#include "profile/settings/setting_dialog.h"
#include "profile/statistics/statistics_dialog.h"
#include "profile/trophies/trophy_dialog.h"

void RegisterProfileTemplates(GameDefines& defines) {
  defines.Add(UIDialogName::SettingDialog, BuildSettingDialog);
  // The settings shown during a game have a name and a builder of their own, apart from the entry
  // above.
  defines.Add(UIDialogName::InGameSettingDialog, BuildInGameSettingDialog);
  defines.Add(UIDialogName::NameDialog, BuildChangeNameDialog);
  defines.Add(UIDialogName::LanguagesDialog, BuildLanguagesDialog);
  defines.Add(UIDialogName::StatisticsDialog, BuildStatisticsDialog);
  defines.Add(UIDialogName::TrophyDialog, BuildTrophyDialog);
}
