/*
 * Shows three switches whose state comes from the stored push settings together with the system's
 * permission. A tap changes the stored values and then redraws the whole section through
 * RefreshNotification, or asks for permission if it is missing. Nothing is cached here, so a
 * refresh is enough after a change from outside.
 */
#include "profile/settings/notification_switches.h"

#include "framework/sound/sfx_mgr.h"
#include "platform/records/s3_config.h"
#include "platform/services/ny_push.h"

void NotificationSwitches::Awake() {
  m_buttonBase->onClick.Add(this, &NotificationSwitches::OnClickBase);
  m_buttonReward->onClick.Add(this, &NotificationSwitches::OnClickReward);
  m_buttonCommon->onClick.Add(this, &NotificationSwitches::OnClickCommon);
}

// The player may have changed the system's permission while away.
void NotificationSwitches::OnApplicationPause(bool paused) {
  constexpr float kPermissionDelay = 0.1f;
  if (!paused) After(kPermissionDelay, [this] { RefreshNotification(); });
}

void NotificationSwitches::RefreshNotification() {
  const bool offered = DataMgr::S().s3Config().GetNotificationSettingIsOpen();
  object().SetActive(offered);
  if (!offered) return;

  const NyPush& push = *NyPush::S();
  // Without the system's permission the switches show off, while the stored choices stay as they
  // are and show again once it is granted.
  const bool reward = push.GetSystemPushIsOpen() && push.rewardPushIsOpen();
  const bool common = push.GetSystemPushIsOpen() && push.commonPushIsOpen();
  const bool on = push.basePushIsOpen() && (reward || common);
  m_buttonBase->Show(on);
  m_buttonReward->Show(reward);
  m_buttonCommon->Show(common);
  // The rows for the kinds are there only while the main switch shows on.
  m_buttonReward->object().SetActive(on);
  m_buttonCommon->object().SetActive(on);
}

void NotificationSwitches::OnClickBase() {
  SFXMgr::S().Basic(BasicSound::Tap);
  NyPush& push = *NyPush::S();
  const bool permitted = push.GetSystemPushIsOpen();
  // Read before the setters below, which would change the answer.
  const bool anyKindIsOn = push.rewardPushIsOpen() || push.commonPushIsOpen();
  // With both kinds off the switch shows "off" whatever it stores, so a tap must turn it on.
  push.SetBasePushIsOpen(!permitted || !anyKindIsOn || !push.basePushIsOpen());
  if (!anyKindIsOn) {
    push.SetRewardPushIsOpen(true);
    push.SetCommonPushIsOpen(true);
  }
  if (permitted) {
    Reschedule();
  } else {
    push.DoNotificationAuthorization();
  }
}

void NotificationSwitches::OnClickReward() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // If this was the last kind still on, the main switch goes off as well and both rows vanish. The
  // next tap on the main switch then turns both kinds on again.
  NyPush::S()->SetRewardPushIsOpen(!NyPush::S()->rewardPushIsOpen());
  Reschedule();
}

void NotificationSwitches::OnClickCommon() {
  SFXMgr::S().Basic(BasicSound::Tap);
  NyPush::S()->SetCommonPushIsOpen(!NyPush::S()->commonPushIsOpen());
  Reschedule();
}

void NotificationSwitches::Reschedule() { RefreshNotification(); }
