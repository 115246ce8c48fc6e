/*
 * Fills two dialogs with their values and wires their buttons. In each, a static Show opens the
 * dialog and hands over the numbers and callbacks, and Start later reads them from the fields.
 */
#include "features/update_bonus/update_bonus_dialog.h"

#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

void UpdateBonusDialog::Show(int num, std::function<void()> closeCallback) {
  const Ref<Object> root = UIMgr::S().OpenUIDialog(UIDialogName::UpdateBonusDialog);
  if (!root) {
    // If the dialog can't be opened no coins are paid, but the callback still runs, so a chain
    // waiting for it goes on.
    if (closeCallback) closeCallback();
    return;
  }
  UpdateBonusDialog& dialog = *root->Get<UpdateBonusDialog>();
  // Start reads bonusNum for both the text and the payment, so it must be set before Start runs.
  dialog.bonusNum = num;
  dialog.closeCallback = std::move(closeCallback);
}

void UpdateBonusDialog::Start() {
  m_claimButton->onClick.Add(this, &UpdateBonusDialog::OnClickClaim);
  m_rewardValueText->SetText(engine::Format("#coin# +{0}", bonusNum));
  // Paid at once, so that quitting before the claim loses nothing.
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + bonusNum);
}

void UpdateBonusDialog::OnClickClaim() {
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::S().AddCoins(bonusNum, {}, {}, true);
  // Takes the callback out of the dialog before closing it, so the call below doesn't depend on
  // the dialog's own field, and another click finds no callback to run.
  auto callback = std::exchange(closeCallback, nullptr);
  UIMgr::S().CloseUIDialog(UIDialogName::UpdateBonusDialog);
  if (callback) callback();
}

void NewUpdateDialog::Show(int bonusNum, bool forceUpdate, std::function<void()> updateCallback,
                           std::function<void()> closeCallback) {
  // The lambda captures the parameters by reference, so it has to run before Show returns.
  ShowDialog<NewUpdateDialog>(UIDialogName::NewUpdateDialog, [&](NewUpdateDialog& dialog) {
    dialog.m_bonusNum = bonusNum;
    dialog.m_forceUpdate = forceUpdate;
    dialog.m_updateCallback = std::move(updateCallback);
    dialog.m_closeCallback = std::move(closeCallback);
  });
}

void NewUpdateDialog::Start() {
  // Leaves the dialog open and keeps the callback, so each click runs it again.
  m_updateButton->onClick.Add(this, [this] {
    if (m_updateCallback) m_updateCallback();
  });
  m_closeButton->onClick.Add(this, [this] {
    if (m_closeCallback) m_closeCallback();
    UIMgr::S().CloseUIDialog(UIDialogName::NewUpdateDialog);
  });
  // A forced update hides the close button, which leaves the update button as the one control
  // wired here.
  m_closeButton->object().SetActive(!m_forceUpdate);
  m_rewardValueText->SetText(engine::Format("#coin# <color=#E74551>+{0}</color>", m_bonusNum));
  m_rewardDescriptionText->SetText(
      Loc::Format("Update now and you will get 200 coins",
                  "<color=#ff0000>" + std::to_string(m_bonusNum) + "</color>"));
}
