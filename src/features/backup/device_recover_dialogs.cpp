/*
 * Lets the player pick the cloud or the local progress, in two steps. The select dialog's Show
 * stores both summaries, fills the cards and stops game time. A use button opens the confirm
 * dialog with the summary of that side. Confirming closes that dialog and calls back into
 * OnConfirmed, which restarts time, closes the select dialog and tells the caller which side won.
 * Closing the confirm dialog instead leads back to the choice, with time still stopped.
 */
#include "features/backup/device_recover_dialogs.h"

#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

namespace {

constexpr auto kSelect = UIGlobalControlName::DeviceRecoverSelectDialog;
constexpr auto kConfirm = UIGlobalControlName::DeviceRecoverConfirmDialog;

template <class Behaviour>
Ref<Behaviour> Opened(UIGlobalControlName name) {
  const Ref<Object> root = UIMgr::S().GetOpenedGlobalControl(name);
  return root ? root->Get<Behaviour>() : nullptr;
}

std::string LevelText(int rank) { return Loc::Format("BackupLevel", rank); }

}  // namespace

void DeviceRecoverSelectDialog::Show(const DataSummary& cloudData, const DataSummary& localData,
                                     CloseCallback closeCallback) {
  const Ref<Object> root = UIMgr::S().OpenGlobalControl(kSelect);
  if (!root) return;
  auto& dialog = *root->Get<DeviceRecoverSelectDialog>();
  dialog.m_cloudData = cloudData;
  dialog.m_localData = localData;
  dialog.m_closeCallback = std::move(closeCallback);
  dialog.Prepare();
}

// Rank decides and coins only break a tie: rank 12 with 0 coins beats rank 10 with 9000. When both
// are equal the result is false, so the local side gets the mark.
bool DeviceRecoverSelectDialog::cloudIsBetter() const {
  if (m_cloudData.rank != m_localData.rank) return m_cloudData.rank > m_localData.rank;
  return m_cloudData.coins > m_localData.coins;
}

void DeviceRecoverSelectDialog::Prepare() {
  m_textCloudCoins->SetText(std::to_string(m_cloudData.coins));
  m_textCloudRank->SetText(LevelText(m_cloudData.rank));
  m_textLocalCoins->SetText(std::to_string(m_localData.coins));
  m_textLocalRank->SetText(LevelText(m_localData.rank));
  const bool cloud = cloudIsBetter();
  m_imageCloudMark->object().SetActive(cloud);
  m_imageLocalMark->object().SetActive(!cloud);
  m_imageCloudMark->SetColor(kHighlight);
  m_imageLocalMark->SetColor(kHighlight);
  Time::SetScale(0);
}

// The handlers are added here and not in Prepare, which runs at every showing and would add them
// again each time.
void DeviceRecoverSelectDialog::Start() {
  m_buttonCloudUse->onClick.Add(this, [this] { OnClickUse(true); });
  m_buttonLocalUse->onClick.Add(this, [this] { OnClickUse(false); });
}

void DeviceRecoverSelectDialog::OnClickUse(bool bCloud) {
  SFXMgr::S().Basic(BasicSound::Tap);
  DeviceRecoverConfirmDialog::Show(bCloud ? m_cloudData : m_localData,
                                   Guard([this, bCloud] { OnConfirmed(bCloud); }), bCloud);
}

void DeviceRecoverSelectDialog::OnConfirmed(bool bCloud) {
  Time::SetScale(1);
  UIMgr::S().CloseGlobalControl(kSelect);
  // The member is emptied before the call, so the callback runs once per showing, and one that
  // opens this dialog again does not lose its new callback.
  if (CloseCallback callback = std::exchange(m_closeCallback, nullptr)) callback(bCloud);
}

void DeviceRecoverConfirmDialog::Show(const TaskBackup::DataSummary& data,
                                      CloseCallback closeCallback, bool isCloud) {
  if (!UIMgr::S().OpenGlobalControl(kConfirm)) return;
  const Ref<DeviceRecoverConfirmDialog> dialog = Opened<DeviceRecoverConfirmDialog>(kConfirm);
  dialog->m_closeCallback = std::move(closeCallback);
  dialog->Fill(data, isCloud);
}

void DeviceRecoverConfirmDialog::Fill(const TaskBackup::DataSummary& data, bool isCloud) {
  m_textCoins->SetText(std::to_string(data.coins));
  m_textRank->SetText(LevelText(data.rank));
  m_textTitle->SetText(Loc::Get(isCloud ? "DeviceRecoverUseCloud" : "DeviceRecoverUseLocal"));
  m_imageSide->SetSprite(kit::PictureSprite(isCloud ? "cloud" : "backup/phone"));
}

void DeviceRecoverConfirmDialog::Start() {
  // The stored callback is not run here; the next Show replaces it.
  m_buttonClose->onClick.Add(this, [] {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseGlobalControl(kConfirm);
  });
  m_buttonConfirm->onClick.Add(this, [this] {
    SFXMgr::S().Basic(BasicSound::Tap);
    // Closes itself first, since the callback goes on to close the select dialog beneath.
    UIMgr::S().CloseGlobalControl(kConfirm);
    if (CloseCallback callback = std::exchange(m_closeCallback, nullptr)) callback();
  });
}
