/*
 * Maps three dialog names to their builders; RateDialog::Show and Finish open and close under the
 * RateDialog name registered here.
 */
#include "features/rate/rate_templates.h"

#include "features/rate/rate_dialog.h"
#include "features/update_bonus/update_bonus_dialog.h"
#include "framework/defines/game_defines.h"

void RegisterRateAndUpdateTemplates(GameDefines& defines) {
  defines.Add(UIDialogName::RateDialog, BuildRateDialog);
  defines.Add(UIDialogName::UpdateBonusDialog, BuildUpdateBonusDialog);
  defines.Add(UIDialogName::NewUpdateDialog, BuildNewUpdateDialog);
}
