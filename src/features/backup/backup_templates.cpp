/*
 * Ties each restore dialog's name to the function that builds it; the device pair goes under
 * global control names, the FB pair under dialog names.
 */
#include "features/backup/backup_templates.h"

#include "features/backup/device_recover_dialogs.h"
#include "features/backup/fb_recover_dialogs.h"
#include "framework/defines/game_defines.h"

void RegisterBackupTemplates(GameDefines& defines) {
  defines.Add(UIGlobalControlName::DeviceRecoverSelectDialog, BuildDeviceRecoverSelectDialog);
  defines.Add(UIGlobalControlName::DeviceRecoverConfirmDialog, BuildDeviceRecoverConfirmDialog);
  defines.Add(UIDialogName::FBRecoverSelectDialog, BuildFBRecoverSelectDialog);
  defines.Add(UIDialogName::FBRecoverConfirmDialog, BuildFBRecoverConfirmDialog);
}
