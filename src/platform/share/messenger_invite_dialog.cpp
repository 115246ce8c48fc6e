/*
 * Runs a share of the game and pays coins for it where the player qualifies. Show opens either the
 * dialog or, at once, the share sheet; both ways wait for NyShare::eventMessengerShare and
 * unsubscribe when it arrives. A successful share that counts ends in MarkShared, which also
 * refreshes the share button.
 */
#include "platform/share/messenger_invite_dialog.h"

#include "framework/defines/game_defines.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/s3_config.h"
#include "platform/share/button_fb_messenger.h"
#include "platform/share/ny_share.h"
#include "profile/game_info.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

namespace {

constexpr int kWinsForReward = 10;

// Kept beyond Show because OnUnpaidShareFinished runs later and must know whether the share came
// from the result dialog.
PerRun<bool> s_bResult;

int Reward() { return GameDefines::S()->kMessengerShareReward; }

// A player on day 0, or one with 9 wins, fails this and shares without the dialog and the coins.
bool MayEarnReward() {
  const Player& player = DataMgr::S().player();
  return DataMgr::S().s3Config().GetShareHasReward() && player.days() > 0 &&
         player.totalWinCount() >= kWinsForReward;
}

void OpenShareSheet(const Object& button) {
  KVJni::SetIsPausedByApp(true);
  NyShare::Share2Messenger(NyUI::ToScreenRect(button));
}

void MarkShared() {
  DataMgr::S().gameInfo().SetIsSharedToday(true);
  if (const auto button = ButtonFBMessenger::S()) button->RefreshIcon();
}

void OnUnpaidShareFinished(bool succeed) {
  NyShare::eventMessengerShare.Remove(&OnUnpaidShareFinished);
  if (succeed && !*s_bResult) MarkShared();
}

}  // namespace

void UIFBMessengerInviteDialog::Show(const Object& shareButton, bool bResult) {
  *s_bResult = bResult;
  if (!bResult && MayEarnReward()) {
    ShowDialog(UIDialogName::FBMessengerInviteDialog);
  } else {
    NyShare::eventMessengerShare.Add(&OnUnpaidShareFinished);
    OpenShareSheet(shareButton);
  }
}

void UIFBMessengerInviteDialog::Start() {
  m_shareButton->onClick.Add(this, &UIFBMessengerInviteDialog::OnClickShare);
  m_closeButton->onClick.Add(this, &UIFBMessengerInviteDialog::OnClickClose);
  m_textCon->SetText(
      Loc::Format("ShareThisGame", fmt::format("<color=#ff0000>{}</color>", Reward())));
  m_textCoins->SetText(fmt::format("+{}", Reward()));
}

void UIFBMessengerInviteDialog::OnClickShare() {
  SFXMgr::S().Basic(BasicSound::Tap);
  NyShare::eventMessengerShare.Add(this, &UIFBMessengerInviteDialog::OnShareFinished);
  OpenShareSheet(m_shareButton->object());
}

void UIFBMessengerInviteDialog::OnShareFinished(bool succeed) {
  // Removed on failure too, as the dialog then stays open and the next tap adds the handler again.
  NyShare::eventMessengerShare.Remove(this, &UIFBMessengerInviteDialog::OnShareFinished);
  if (!succeed) return;
  // Read before Close, as the text it measures belongs to the dialog.
  const Vec2 start = m_textCoins->object().WorldPosition();
  Close();
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + Reward());
  UIMgr::S().AddCoins(Reward(), start, nullptr, true);
  MarkShared();
}

void UIFBMessengerInviteDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Close();
}

void UIFBMessengerInviteDialog::Close() {
  UIMgr::S().CloseUIDialog(UIDialogName::FBMessengerInviteDialog);
  RunOnce(closeCallback);
}
