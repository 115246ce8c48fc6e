#pragma once

#include "framework/prefs/stored_property.h"
#include "framework/singleton/mono_singleton.h"
#include "platform/sdk/zv_sta.h"

// The player's notification switches, and the record of which planned notifications brought the
// player back. The tasks schedule the notifications themselves.
class NyPush : public Korva::TMonoSingleton<NyPush> {
 public:
  static constexpr char kAwakenStatus[] = "NyPush_AwakenStatus";
  static constexpr char kAwakenPushTime[] = "NyPush_AwakenTime";

  // Rules the other two.
  bool basePushIsOpen() const { return m_basePushIsOpen.Get(); }
  void SetBasePushIsOpen(bool open) { m_basePushIsOpen.Set(open); }
  bool rewardPushIsOpen() const { return m_rewardPushIsOpen.Get(); }
  void SetRewardPushIsOpen(bool open) { m_rewardPushIsOpen.Set(open); }
  bool commonPushIsOpen() const { return m_commonPushIsOpen.Get(); }
  void SetCommonPushIsOpen(bool open) { m_commonPushIsOpen.Set(open); }

  // Android is not asked for its own switch, so that one always reads as on.
  bool GetSystemPushIsOpen() const { return true; }
  bool isSystemPushOpen() const { return GetSystemPushIsOpen(); }
  void SetIsSystemPushOpen(bool /*open*/) {}
  void OnQueryNoticeSetting(bool /*open*/) {}

  void DoNotificationAuthorization();
  // Has the tasks schedule again after a switch changed.
  void RefreshNotification();

  void SetAwakenPushTime(int pushId, double pushTimeUnix);
  void CancelAwakenPush(int pushId);
  // Reports, once, that the player is back after that push's time. A time of 0 means now.
  bool CheckRetain(int pushId, ZVSta::NoticeType type, double nowUnix = 0);
  static bool IsRetain(double nowstamp, double timestamp);

  // Puts the game's name in place of "#BundleName#".
  static std::string FormatPushStr(const std::string& oldStr);

 private:
  const StoredProperty<bool> m_basePushIsOpen{"NyPush_BashPushOpen", true};
  const StoredProperty<bool> m_rewardPushIsOpen{"NyPush_RewardPushOpen", true};
  const StoredProperty<bool> m_commonPushIsOpen{"NyPush_CommonPushOpen", true};
};
