/*
 * Drives the FB backup screen and its confirmation. The select dialog starts fetching the cloud
 * copy as soon as the player is logged in, so that a later tap can often go on at once. A tap that
 * comes too early is remembered, and OnDownloaded resumes it. Both actions then open the confirm
 * dialog, which does the upload or restore itself and reports through Finish whether it went
 * through. The select dialog closes only on a true report; after a restore it also loads the
 * loading scene.
 */
#include "features/backup/fb_recover_dialogs.h"

#include "engine/scene/scene.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/dialogs/loading_indicator.h"
#include "ui/ui_mgr.h"

namespace {

constexpr auto kSelect = UIDialogName::FBRecoverSelectDialog;
constexpr auto kConfirm = UIDialogName::FBRecoverConfirmDialog;
constexpr char kLoadingScene[] = "loading";

void Warn(const char* term) { CommonAlertDialog::ShowWarning(Loc::Get(term)); }

std::string LevelText(int rank) { return Loc::Format("BackupLevel", rank); }

}  // namespace

// The social-login screen.

void FBRecoverSelectDialog::Show() { ShowDialog(kSelect); }

void FBRecoverSelectDialog::Start() {
  m_buttonFBLogin->onClick.Add(this, &FBRecoverSelectDialog::OnClickLogin);
  m_buttonUpload->onClick.Add(this, [this] { OnClickAction(kUpload); });
  m_buttonDownload->onClick.Add(this, [this] { OnClickAction(kRestore); });
  m_buttonClose->onClick.Add(this, [] { DismissDialog(kSelect); });
  TaskBackup* backup = TaskBackup::S();
  // Without a TaskBackup the player counts as logged out, and the screen offers only the login.
  const bool loggedIn = backup && backup->GetFBIsLogin();
  ShowLoggedIn(loggedIn);
  if (loggedIn) StartDownload();
}

// A login or download still under way has no use once the screen is gone, so both are cancelled.
void FBRecoverSelectDialog::OnDestroy() {
  if (TaskBackup* backup = TaskBackup::S()) {
    backup->CancelFBLogin();
    backup->CancelFBDownload();
  }
}

void FBRecoverSelectDialog::ShowLoggedIn(bool loggedIn) {
  m_buttonFBLogin->object().SetActive(!loggedIn);
  m_buttonUpload->object().SetActive(loggedIn);
  m_buttonDownload->object().SetActive(loggedIn);
  m_rectTextBg->SetSize(loggedIn ? kLoggedInTextSize : kLoggedOutTextSize);
}

void FBRecoverSelectDialog::StartDownload() {
  TaskBackup* backup = TaskBackup::S();
  if (!backup) return;
  m_isDownloading = true;
  backup->FBDownload(Guard([this](bool bSucceed) { OnDownloaded(bSucceed); }));
}

void FBRecoverSelectDialog::OnDownloaded(bool bSucceed) {
  m_isDownloading = false;
  LoadingIndicator::Dismiss();
  m_dataIsReady = bSucceed;
  TaskBackup* backup = TaskBackup::S();
  // Ready means that the download succeeded, valid that it also brought a copy. An account that
  // never uploaded is ready but not valid: it can upload, while a restore ends in a warning.
  m_dataIsValid = bSucceed && backup && backup->GetFBCloudData().has_value();
  // Stays quiet when nobody has tapped yet, even on failure; the next tap then starts a new
  // download.
  if (!m_isForceDownload) return;
  if (bSucceed) return GoOn(m_forceClickIndex);
  Warn("FBGetCloudDataError");
}

void FBRecoverSelectDialog::OnClickLogin() {
  SFXMgr::S().Basic(BasicSound::Tap);
  TaskBackup* backup = TaskBackup::S();
  if (!backup) return;
  // A failed login leaves the login button in place for another try.
  backup->FbLogin(Guard([this](bool bSucceed) {
    if (!bSucceed) return Warn("FBLoginError");
    ShowLoggedIn(true);
    StartDownload();
  }));
}

void FBRecoverSelectDialog::OnClickAction(int index) {
  SFXMgr::S().Basic(BasicSound::Tap);
  if (m_dataIsReady && !m_isDownloading) return GoOn(index);
  // A later tap overwrites this, so the last action chosen is the one that resumes.
  m_forceClickIndex = index;
  m_isForceDownload = true;
  LoadingIndicator::Show(Loc::Get("Loading"));
  // A download already running is not started twice; its callback finds the index stored above.
  if (!m_isDownloading) StartDownload();
}

void FBRecoverSelectDialog::GoOn(int index) { index == kRestore ? GoOnRestore() : GoOnUpload(); }

void FBRecoverSelectDialog::GoOnUpload() {
  // The upload has already succeeded when true arrives here, so all that is left is to close.
  FBRecoverConfirmDialog::Show(true, Guard([](bool confirmed) {
                                 if (confirmed) UIMgr::S().CloseUIDialog(kSelect);
                               }));
}

void FBRecoverSelectDialog::GoOnRestore() {
  if (!m_dataIsValid) return Warn("FBCloudDataIsNull");
  // FBRecover has been called before true arrives here, so the scene load comes after the restore.
  FBRecoverConfirmDialog::Show(false, Guard([](bool confirmed) {
                                 if (!confirmed) return;
                                 if (TaskBackup* backup = TaskBackup::S()) {
                                   backup->CancelFBDownload();
                                 }
                                 UIMgr::S().CloseUIDialog(kSelect);
                                 engine::Scene::LoadAsync(kLoadingScene);
                               }));
}

// Its confirmation.

void FBRecoverConfirmDialog::Show(bool bUpload, CloseCallback closeCallback) {
  // Start reads m_bUpload to choose its texts, so the fields have to be set before it runs. The
  // lambda holds references to the parameters and must not outlive this call.
  ShowDialog<FBRecoverConfirmDialog>(kConfirm, [&](FBRecoverConfirmDialog& dialog) {
    dialog.m_bUpload = bUpload;
    dialog.m_closeCallback = std::move(closeCallback);
  });
}

void FBRecoverConfirmDialog::Start() {
  TaskBackup* backup = TaskBackup::S();
  // With no copy in the cloud, the card shows level 1 and 0 coins, so an upload can still be
  // compared with something.
  const TaskBackup::DataSummary cloud =
      backup ? backup->GetFBCloudData().value_or(TaskBackup::DataSummary{.rank = 1, .coins = 0})
             : TaskBackup::DataSummary{};
  const TaskBackup::DataSummary local = backup ? backup->GetLocalData() : TaskBackup::DataSummary{};
  m_textTitle->SetText(Loc::Get(m_bUpload ? "Upload to Cloud" : "Download from Cloud"));
  m_textDescription->SetText(Loc::Get(m_bUpload ? "FBUploadConfirmHint" : "FBDownloadConfirmHint"));
  m_textCloudCoins->SetText(std::to_string(cloud.coins));
  m_textCloudRank->SetText(LevelText(cloud.rank));
  m_textLocalCoins->SetText(std::to_string(local.coins));
  m_textLocalRank->SetText(LevelText(local.rank));
  m_buttonConfirm->onClick.Add(this, &FBRecoverConfirmDialog::OnClickConfirm);
  m_buttonClose->onClick.Add(this, [this] {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    Finish(false);
  });
}

void FBRecoverConfirmDialog::OnClickConfirm() {
  SFXMgr::S().Basic(BasicSound::Tap);
  TaskBackup* backup = TaskBackup::S();
  if (!backup) return;
  // A restore works on the copy already downloaded and finishes at once, while an upload has to
  // wait for its answer.
  if (!m_bUpload) {
    backup->FBRecover();
    return Finish(true);
  }
  LoadingIndicator::Show(Loc::Get("Uploading"));
  backup->FBUpload(Guard([this](bool bSucceed) {
    LoadingIndicator::Dismiss();
    // The dialog stays open and keeps its callback, so the player can press confirm again.
    if (!bSucceed) return Warn("FBUploadDataError");
    CommonAlertDialog::Show("Congratulations", Loc::Get("FBUploadDataSucceed"));
    // Looked up again, because this runs later and the pointer from the tap may no longer hold.
    if (TaskBackup* task = TaskBackup::S()) task->CancelFBUpload();
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    Finish(true);
  }));
}

void FBRecoverConfirmDialog::Finish(bool confirmed) {
  // Closing may destroy this dialog, so the callback is moved to a local first and no member is
  // touched afterwards.
  CloseCallback callback = std::exchange(m_closeCallback, nullptr);
  UIMgr::S().CloseUIDialog(kConfirm);
  if (callback) callback(confirmed);
}
