/*
 * Shows the share button while sharing is open, today's share is not yet done and the player has
 * at least six wins; a tap goes to the invite dialog's Show.
 */
#include "platform/share/button_fb_messenger.h"

#include "platform/records/s3_config.h"
#include "platform/share/messenger_invite_dialog.h"
#include "profile/game_info.h"
#include "profile/player.h"

namespace {

constexpr int kWinsToShow = 6;

}  // namespace

void ButtonFBMessenger::Start() {
  m_button->onClick.Add(this, &ButtonFBMessenger::OnClick);
  RefreshIcon();
}

void ButtonFBMessenger::RefreshIcon() {
  DataMgr& data = DataMgr::S();
  object().SetActive(data.s3Config().GetShareIsOpen() && !data.gameInfo().isSharedToday() &&
                     data.player().totalWinCount() >= kWinsToShow);
}

void ButtonFBMessenger::OnClick() { UIFBMessengerInviteDialog::Show(object(), false); }
