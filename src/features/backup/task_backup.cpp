/*
 * Moves the player's progress to and from two clouds. The device cloud runs by itself: OnStart
 * pulls a copy, Judge decides whether to offer it, and later backups are pushed once the question
 * is settled, with a timed poll while the device id is missing. The social cloud runs on request:
 * FbContinue steps through login, authorization and transfer, and the result goes to the callback
 * slot of the waiting direction. Both send the same snapshot of the stored preferences, and a copy
 * must pass the version and summary checks before it is offered or applied.
 */
#include "features/backup/task_backup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "features/backup/device_recover_dialogs.h"
#include "features/tasks/tasks_mgr.h"
#include "framework/loc.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "framework/utils.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/bridge/kv_jni.h"
#include "profile/data_mgr.h"
#include "profile/player.h"

namespace {

// True once the restore question is settled. It ends the download at start and opens the device
// uploads.
constexpr char kIsSelectedSave[] = "IsSelectedSave";
constexpr char kSkipThisVersion[] = "SkipThisVersion";
constexpr char kCachedDeviceId[] = "CachedDeviceId";
// The app version that refused a copy; a later version asks again.
constexpr char kSkipAppVersion[] = "SkipAppVersion";
constexpr char kVersionMark[] = "LastVersion";
constexpr char kLoadingScene[] = "loading";
// Shorter is "{}" or nothing at all.
constexpr size_t kShortestCopy = 3;

// A copy comes from outside: its mark must be three decimal numbers, or it is not compared.
bool IsPlainVersion(const std::string& version) {
  // "1.12.3" passes; "1.2" has too few parts, and "1.120.3" has a part of three digits. The
  // unsigned char matters, because isdigit is undefined for negative values.
  const std::vector<std::string> parts = engine::Split(version, '.');
  return parts.size() == 3 && std::ranges::all_of(parts, [](const std::string& part) {
           return !part.empty() && part.size() <= 2 &&
                  std::ranges::all_of(part, [](unsigned char c) { return std::isdigit(c); });
         });
}

// Whether this app may apply a copy with that version mark.
bool IsVersionAccepted(const JsonNode& copy) {
  // The mark is looked up under the real key that the preferences use, not the short name.
  // Anything but a string becomes an empty version, which the next check turns down.
  const JsonNode mark = copy[TasksMgr::GetPublicSettingRealKey(kVersionMark)];
  const std::string version = mark.IsString() ? mark.AsString() : "";
  if (!IsPlainVersion(version)) return false;
  return Utils::ConvertVersionStringToNumber(KVJni::GetAppVersion()) >=
         Utils::ConvertVersionStringToNumber(version);
}

std::optional<TaskBackup::DataSummary> SummaryOf(const JsonNode& copy) {
  // The parser fills both numbers through its arguments, so a failed parse may leave them half
  // set; the result is then dropped whole.
  TaskBackup::DataSummary summary;
  if (!DataMgr::S().player().ParseBackedupData(copy, summary.coins, summary.rank)) {
    return std::nullopt;
  }
  return summary;
}

void LoadLoadingScene() { engine::Scene::LoadAsync(kLoadingScene); }

}  // namespace

TaskBackup::TaskBackup() {
  taskId = TaskID::Backup;
  taskName = "Backup";
  taskMinLevel = 1;
  isCountDown = true;
}

bool TaskBackup::isSelectedSave() const { return GetSettingBool(kIsSelectedSave, false); }
void TaskBackup::SetIsSelectedSave(bool selected) const {
  SetSettingBool(kIsSelectedSave, selected, false, true);
}
bool TaskBackup::skipThisVersion() const { return GetSettingBool(kSkipThisVersion, false); }
void TaskBackup::SetSkipThisVersion(bool skip) const {
  SetSettingBool(kSkipThisVersion, skip, false, false);
}
std::string TaskBackup::cachedDeviceId() const { return GetSettingString(kCachedDeviceId, ""); }

void TaskBackup::OnVersionUpgrade(const std::string& oldVersion) {
  BasicTask::OnVersionUpgrade(oldVersion);
  SetSkipThisVersion(false);
}

// Device cloud.

void TaskBackup::OnStart() {
  // The upgrade hook only hears of the task framework's own mark, which never changes, so a new
  // app version is what lets a refused copy be asked about again.
  if (skipThisVersion() && GetSettingString(kSkipAppVersion, "") != KVJni::GetAppVersion()) {
    // A copy refused under 1.4.0 is looked at again once the app reports 1.5.0. This has to come
    // before the check below, which would otherwise skip the download for one more start.
    SetSkipThisVersion(false);
  }
  if (!isSelectedSave() && !skipThisVersion()) DeviceDownload();
}

void TaskBackup::DeviceDownload() {
  // Set before the id is asked for, because the poll reads it when a late id arrives.
  m_deviceStep = DeviceStep::Download;
  const std::string deviceId = SDKAdjust::AdjustGetAdid();
  if (deviceId.empty()) return ArmPoll();
  DevicePull(deviceId);
}

// For a new request, which gets its own count of polls.
void TaskBackup::ArmPoll() {
  m_isAdjustLogin = true;
  // From zero, the first retry waits a full interval and the request gets all 13 tries, 65 in the
  // units of the interval.
  m_adjustCurrentLoginDuration = 0;
  m_adjustCurrentLoginTimes = 0;
}

void TaskBackup::OnUpdateTime() {
  if (!m_isAdjustLogin) return;
  m_adjustCurrentLoginDuration += TasksMgr::S().GetDeltaTime();
  if (m_adjustCurrentLoginDuration < kAdjustRefereshInterval) return;
  m_adjustCurrentLoginDuration = 0;
  // Disarmed before the id is asked for. Just an empty id with tries left arms it again, so the
  // poll ends by itself on success or after the last try.
  m_isAdjustLogin = false;
  m_adjustCurrentLoginTimes += 1;

  const std::string deviceId = SDKAdjust::AdjustGetAdid();
  if (deviceId.empty()) {
    if (m_adjustCurrentLoginTimes <= kAdjustRefereshTimes) m_isAdjustLogin = true;
    return;
  }
  m_adjustCurrentLoginTimes = 0;
  // One poll serves both directions, and the latest request decides which one runs.
  if (m_deviceStep == DeviceStep::Download) return DevicePull(deviceId);
  // The choice may have been undone by a restore while the id was awaited.
  if (isSelectedSave()) DevicePush(deviceId);
}

void TaskBackup::DevicePull(const std::string& deviceId) {
  // Removing first keeps a single registration when a pull is repeated before its answer;
  // otherwise one reply would be handled twice. The other requests follow the same pattern.
  ZVCloud::eventPullDeviceData.Remove(this, &TaskBackup::OnPullDeviceData);
  ZVCloud::eventPullDeviceData.Add(this, &TaskBackup::OnPullDeviceData);
  // Stored before the request goes out, so it is the last id tried, whether or not the pull
  // succeeds.
  SetSettingString(kCachedDeviceId, deviceId, false, false);
  ZVCloud::PullDeviceData(deviceId);
}

TaskBackup::CopyVerdict TaskBackup::Judge(const ZVCloud::CloudData& reply,
                                          DataSummary& cloud) const {
  const JsonNode& copy = reply.Json();
  if (reply.IsEmpty() || reply.data.size() < kShortestCopy || !copy.IsObject()) {
    return CopyVerdict::NoCopy;
  }
  // The version is judged before the content. A newer copy that this app cannot read must end as
  // Refused, not as NoSummary, which would settle the question for good.
  if (!IsVersionAccepted(copy)) return CopyVerdict::Refused;
  const std::optional<DataSummary> summary = SummaryOf(copy);
  if (!summary) return CopyVerdict::NoSummary;
  // Written just for an offer; with the other verdicts the caller's summary keeps its defaults.
  cloud = *summary;
  return CopyVerdict::Offer;
}

void TaskBackup::OnPullDeviceData(const ZVCloud::CloudData& reply) {
  ZVCloud::eventPullDeviceData.Remove(this, &TaskBackup::OnPullDeviceData);
  // A failed pull changes neither setting, so the next start asks again.
  if (!reply.IsSucceed()) {
    return DisplayMessage("Device Cloud restore error:", std::to_string(reply.errorCode));
  }
  DataSummary cloud;
  switch (Judge(reply, cloud)) {
    case CopyVerdict::Refused:
      return Refuse();
    case CopyVerdict::Offer:
      // The answer comes after this handler has returned, so the lambda keeps its own node instead
      // of referring to the reply.
      return DeviceRecoverSelectDialog::Show(
          cloud, GetLocalData(),
          Guard([this, copy = reply.Json()](bool bCloud) { OnDeviceChoice(bCloud, copy); }));
    case CopyVerdict::NoCopy:
    case CopyVerdict::NoSummary:
      // There is nothing to choose between, so the question counts as settled and device backups
      // may begin.
      return SetIsSelectedSave(true);
  }
}

void TaskBackup::Refuse() {
  // The question stays unsettled on purpose: BackupWithDeviceID then does nothing, and this older
  // app cannot overwrite the newer copy in the cloud.
  SetSkipThisVersion(true);
  SetSettingString(kSkipAppVersion, KVJni::GetAppVersion(), false, false);
}

void TaskBackup::OnDeviceChoice(bool bCloud, const JsonNode& copy) {
  SetIsSelectedSave(true);
  // Keeping the local side needs no more work here; the next device backup puts it in the cloud.
  if (!bCloud) return;
  PlayerPrefsMgr::Recover(copy);
  // The copy brought its own answer, which has just been given.
  SetIsSelectedSave(true);
  // Saved before the scene changes, and after the flag above, so that the saved state includes the
  // answer.
  PlayerPrefsMgr::Save(true);
  LoadLoadingScene();
}

void TaskBackup::BackupWithDeviceID() {
  // Uploading earlier could replace a copy that the player has not yet been asked about.
  if (!isSelectedSave()) return;
  m_deviceStep = DeviceStep::Upload;
  const std::string deviceId = SDKAdjust::AdjustGetAdid();
  if (deviceId.empty()) return ArmPoll();
  DevicePush(deviceId);
}

void TaskBackup::DevicePush(const std::string& deviceId) {
  // Must come before Backup, which takes the snapshot; keys written later would be missing from
  // the payload.
  StoreSummaryKeys();
  const std::string payload = PlayerPrefsMgr::Backup();
  if (payload.empty()) return DisplayMessage("Device Cloud backup data is null.");
  ZVCloud::eventPushDeviceData.Remove(this, &TaskBackup::OnPushDeviceData);
  ZVCloud::eventPushDeviceData.Add(this, &TaskBackup::OnPushDeviceData);
  SetSettingString(kCachedDeviceId, deviceId, false, false);
  ZVCloud::PushDeviceData(deviceId, payload);
}

void TaskBackup::OnPushDeviceData(const ZVCloud::CloudData& reply) {
  ZVCloud::eventPushDeviceData.Remove(this, &TaskBackup::OnPushDeviceData);
  if (reply.IsSucceed()) return DisplayMessage("Device Cloud backup finished.");
  DisplayMessage("Device Cloud backup error:", std::to_string(reply.errorCode));
}

void TaskBackup::StoreSummaryKeys() {
  Player& player = DataMgr::S().player();
  // Setting a value to itself looks idle, but it writes the key to the preferences, even for a
  // player whose coins or experience never changed.
  player.SetCoins(player.coins());
  player.SetTotalExp(player.totalExp());
}

void TaskBackup::DisplayMessage(const std::string& term, const std::string& errorCode) {
  // Without the test switch nothing is shown, so players are not told of device cloud errors.
  if (!KVJni::IsTestOn(kTestSwitch)) return;
  KVJni::Toast(Loc::Get(term) + errorCode);
}

// Summaries.

std::optional<TaskBackup::DataSummary> TaskBackup::UsableSummary(const JsonNode& copy) {
  // The object check comes first, as the version is looked up by key. GetFBCloudData and FBRecover
  // both go through here, so what is shown and what is applied meet the same conditions.
  if (!copy.IsObject() || !IsVersionAccepted(copy)) return std::nullopt;
  return SummaryOf(copy);
}

TaskBackup::DataSummary TaskBackup::GetLocalData() const {
  const Player& player = DataMgr::S().player();
  return {.rank = player.level(), .coins = player.coins()};
}

std::optional<TaskBackup::DataSummary> TaskBackup::GetFBCloudData() const {
  // The copy is kept as text and parsed anew for each call; empty means nothing has been
  // downloaded, or it was cancelled.
  if (!m_fbCloudJsonData || m_fbCloudJsonData->size() < kShortestCopy) return std::nullopt;
  return UsableSummary(JsonNode::Parse(*m_fbCloudJsonData));
}

// Social-login cloud.

bool TaskBackup::GetFBIsLogin() const {
  return ZVFacebook::IsLogin() && ZVFacebook::Token(ZVFacebook::GetToken()).isValid();
}

void TaskBackup::FbLogin(FBCallback callback) {
  m_fbLoginCallback = std::move(callback);
  // Tells OnFbLogin that login is the whole request. FbContinue sets it to true when login is just
  // a step of a transfer.
  m_isInnerFbLogin = false;
  StartFbLogin();
}

void TaskBackup::StartFbLogin() {
  ZVFacebook::eventLogin.Remove(this, &TaskBackup::OnFbLogin);
  ZVFacebook::eventLogin.Add(this, &TaskBackup::OnFbLogin);
  ZVFacebook::Login();
}

void TaskBackup::AnswerFb(FBCallback& slot, bool bSucceed) {
  // Moved out first: the caller may start the next request from inside.
  FBCallback callback = std::exchange(slot, nullptr);
  // A cancelled request has left its slot empty, and then nobody is called.
  if (callback) callback(bSucceed);
}

void TaskBackup::OnFbLogin(const ZVFacebook::Token& token) {
  ZVFacebook::eventLogin.Remove(this, &TaskBackup::OnFbLogin);
  if (!m_isInnerFbLogin) return AnswerFb(m_fbLoginCallback, token.isValid());
  if (!token.isValid()) return AnswerFb(WaitingFbCallback(), false);
  FbContinue();
}

void TaskBackup::FBDownload(FBCallback callback) {
  // A second request replaces the waiting callback, which then gets no answer.
  m_fbDownloadCallback = std::move(callback);
  // Set before FbContinue, because the login and authorization replies arrive later and read it to
  // find the direction and the slot to answer.
  m_fbIsUpload = false;
  FbContinue();
}

void TaskBackup::FBUpload(FBCallback callback) {
  m_fbUploadCallback = std::move(callback);
  m_fbIsUpload = true;
  FbContinue();
}

void TaskBackup::FbContinue() {
  // Entered again after a login. A first upload goes FbContinue, StartFbLogin, OnFbLogin,
  // FbContinue, FbAuthorize, OnFbAuth, FbPush, OnFbPush, callback. With a valid token and an
  // authorized cloud it goes straight to the transfer.
  const ZVFacebook::Token token =
      ZVFacebook::IsLogin() ? ZVFacebook::Token(ZVFacebook::GetToken()) : ZVFacebook::Token();
  if (!token.isValid()) {
    m_isInnerFbLogin = true;
    return StartFbLogin();
  }
  if (!ZVCloud::IsAuthorized()) return FbAuthorize(token);
  m_fbIsUpload ? FbPush() : FbPull();
}

void TaskBackup::FbAuthorize(const ZVFacebook::Token& token) {
  ZVCloud::eventAuth.Remove(this, &TaskBackup::OnFbAuth);
  ZVCloud::eventAuth.Add(this, &TaskBackup::OnFbAuth);
  ZVCloud::AuthFacebook(token.userId, token.token);
}

void TaskBackup::OnFbAuth(const ZVCloud::AuthData& reply) {
  ZVCloud::eventAuth.Remove(this, &TaskBackup::OnFbAuth);
  if (!reply.IsSucceed()) return AnswerFb(WaitingFbCallback(), false);
  m_fbIsUpload ? FbPush() : FbPull();
}

void TaskBackup::FbPull() {
  ZVCloud::eventPullData.Remove(this, &TaskBackup::OnFbPull);
  ZVCloud::eventPullData.Add(this, &TaskBackup::OnFbPull);
  ZVCloud::PullData();
}

void TaskBackup::OnFbPull(const ZVCloud::CloudData& reply) {
  ZVCloud::eventPullData.Remove(this, &TaskBackup::OnFbPull);
  // Stored before the callback runs, so the caller can read GetFBCloudData from inside it. A
  // failed pull leaves the earlier text in place.
  if (reply.IsSucceed()) m_fbCloudJsonData = reply.data;
  AnswerFb(m_fbDownloadCallback, reply.IsSucceed());
}

void TaskBackup::FbPush() {
  StoreSummaryKeys();
  const std::string payload = PlayerPrefsMgr::Backup();
  // Nothing sent is nothing saved, which the player must not be told was a success.
  if (payload.empty()) return AnswerFb(m_fbUploadCallback, false);
  ZVCloud::eventPushData.Remove(this, &TaskBackup::OnFbPush);
  ZVCloud::eventPushData.Add(this, &TaskBackup::OnFbPush);
  ZVCloud::PushData(payload, true);
}

void TaskBackup::OnFbPush(const ZVCloud::CloudData& reply) {
  ZVCloud::eventPushData.Remove(this, &TaskBackup::OnFbPush);
  AnswerFb(m_fbUploadCallback, reply.IsSucceed());
}

void TaskBackup::CancelFBDownload() {
  // The request itself is not stopped; its reply just finds no callback.
  m_fbDownloadCallback = nullptr;
  m_fbCloudJsonData.reset();
}

void TaskBackup::CancelFBUpload() {
  m_fbUploadCallback = nullptr;
  m_fbCloudJsonData.reset();
}

void TaskBackup::FBRecover() {
  if (!m_fbCloudJsonData || m_fbCloudJsonData->size() < kShortestCopy) return;
  const JsonNode copy = JsonNode::Parse(*m_fbCloudJsonData);
  // The confirmation only opens for a usable copy; this keeps a stale one from slipping through.
  if (!UsableSummary(copy)) return;
  // The tasks are stopped before the values they work with are replaced underneath them.
  TasksMgr::S().OnStop();
  PlayerPrefsMgr::Recover(copy);
  // Set after Recover, since the copy may bring its own value for this flag.
  SetIsSelectedSave(true);
  PlayerPrefsMgr::Save(true);
}
