/*
 * Pairs the names of the shared dialogs, global controls and effects with the functions that build
 * them, so that a screen can later be opened by name alone.
 */
#include "ui/ui_templates.h"

#include "framework/defines/game_defines.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/dialogs/control_block.h"
#include "ui/dialogs/loading_indicator.h"
#include "ui/dialogs/text_dialog.h"
#include "ui/effects/notification_bg_effect.h"
#include "ui/effects/notification_effect.h"
#include "ui/effects/tokens_fly_effect.h"

// Adds to the object it is given and keeps nothing, so other registrations can fill the same one.
void RegisterUITemplates(GameDefines& defines) {
  defines.Add(UIDialogName::CommonAlert, BuildCommonAlertDialog);
  defines.Add(UIDialogName::LoadingIndicator, BuildLoadingIndicator);
  defines.Add(UIDialogName::TextDialog, BuildTextDialog);
  defines.Add(UIGlobalControlName::ControlBlock, BuildControlBlock);
  defines.Add(UIEffectName::TokensFlyEffect, BuildTokensFlyEffect);
  defines.Add(UIEffectName::NotificationEffect, BuildNotificationEffect);
  defines.Add(UIEffectName::NotificationBgEffect, BuildNotificationBgEffect);
}
