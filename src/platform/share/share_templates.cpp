/*
 * Registers the builders of the share dialogs and the game cell with GameDefines, under the names
 * that the pages pass to UIMgr.
 */
#include "platform/share/share_templates.h"

#include "framework/defines/game_defines.h"
#include "platform/share/messenger_invite_dialog.h"
#include "platform/share/more_game_cell.h"
#include "platform/share/more_game_page.h"

void RegisterShareTemplates(GameDefines& defines) {
  defines.Add(UIDialogName::FBMessengerInviteDialog, BuildMessengerInviteDialog);
  defines.Add(UIDialogName::MoreGameDialog, BuildMoreGamePage);
  defines.Add(UIComponentName::MoreGameCell, BuildMoreGameCell);
}
