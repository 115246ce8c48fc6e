#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/owner.h"
#include "features/tasks/tasks_mgr.h"
#include "framework/json/json_node.h"
#include "platform/sdk/zv_cloud.h"
#include "platform/sdk/zv_facebook.h"

// Keeps the player's progress in the cloud: under the device's key by itself, after the player
// has settled what to do with the copy found at the first start, and under the social login when
// the player asks for it from the settings.
class TaskBackup : public BasicTaskCreator<TaskBackup>, public engine::Owner {
 public:
  using FBCallback = std::function<void(bool bSucceed)>;

  // One side of a restore choice.
  struct DataSummary {
    int rank = 1;  // The player's level.
    int coins = 0;
    bool operator==(const DataSummary&) const = default;
  };

  static constexpr float kAdjustRefereshInterval = 5;
  // The poll is armed again while the count is at most this, so the id is asked for 13 times.
  static constexpr float kAdjustRefereshTimes = 12;
  static constexpr const char* kTestSwitch = "TestBackup";

  TaskBackup();

  void OnVersionUpgrade(const std::string& oldVersion) override;
  void OnStart() override;
  void OnUpdateTime() override;

  // Pushes a copy under the device's key once the player has settled the restore question.
  void BackupWithDeviceID();

  bool isSelectedSave() const;
  void SetIsSelectedSave(bool selected) const;
  bool skipThisVersion() const;
  void SetSkipThisVersion(bool skip) const;
  std::string cachedDeviceId() const;

  bool GetFBIsLogin() const;
  void FbLogin(FBCallback callback);
  void CancelFBLogin() { m_fbLoginCallback = nullptr; }
  void FBDownload(FBCallback callback);
  void CancelFBDownload();
  void FBUpload(FBCallback callback);
  void CancelFBUpload();
  void FBRecover();
  std::optional<DataSummary> GetFBCloudData() const;
  DataSummary GetLocalData() const;

  // The summary of a copy that may be applied; none for a malformed one, one without coins or
  // experience, or one whose version mark is missing, not three numbers, or newer than the app.
  static std::optional<DataSummary> UsableSummary(const JsonNode& copy);

 private:
  enum class DeviceStep { Download, Upload };
  enum class CopyVerdict { NoCopy, NoSummary, Refused, Offer };

  void DeviceDownload();
  void DevicePull(const std::string& deviceId);
  void OnPullDeviceData(const ZVCloud::CloudData& reply);
  CopyVerdict Judge(const ZVCloud::CloudData& reply, DataSummary& cloud) const;
  void OnDeviceChoice(bool bCloud, const JsonNode& copy);
  void DevicePush(const std::string& deviceId);
  void OnPushDeviceData(const ZVCloud::CloudData& reply);
  void ArmPoll();
  void Refuse();

  void StartFbLogin();
  void OnFbLogin(const ZVFacebook::Token& token);
  void FbContinue();
  void FbAuthorize(const ZVFacebook::Token& token);
  void OnFbAuth(const ZVCloud::AuthData& reply);
  void FbPull();
  void OnFbPull(const ZVCloud::CloudData& reply);
  void FbPush();
  void OnFbPush(const ZVCloud::CloudData& reply);
  FBCallback& WaitingFbCallback() {
    return m_fbIsUpload ? m_fbUploadCallback : m_fbDownloadCallback;
  }
  void AnswerFb(FBCallback& slot, bool bSucceed);

  // A copy without these cannot be offered, and a player who bought before the first win has
  // never written them.
  static void StoreSummaryKeys();
  static void DisplayMessage(const std::string& term, const std::string& errorCode = {});

  // The device cloud and the social cloud each keep their own direction, so that an answer for
  // one can never turn a waiting download of the other into an upload.
  DeviceStep m_deviceStep = DeviceStep::Download;
  bool m_fbIsUpload = false;
  bool m_isInnerFbLogin = false;
  bool m_isAdjustLogin = false;
  float m_adjustCurrentLoginDuration = 0;
  float m_adjustCurrentLoginTimes = 0;
  std::optional<std::string> m_fbCloudJsonData;
  FBCallback m_fbLoginCallback;
  FBCallback m_fbDownloadCallback;
  FBCallback m_fbUploadCallback;
};
