#pragma once

#include "profile/settings/switch_row.h"

// The settings' section on reminders: a main switch, and one for each kind while that is on.
class NotificationSwitches : public Component {
 public:
  void RefreshNotification();

  Ref<SwitchRow> m_buttonBase;
  Ref<SwitchRow> m_buttonReward;
  Ref<SwitchRow> m_buttonCommon;

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void OnClickBase();
  void OnClickReward();
  void OnClickCommon();
  void Reschedule();
};
