#pragma once

#include <deque>

#include "framework/singleton/singleton.h"

enum class NotificationID { DailyGoals, Challenge };

struct Notification {
  using CheckerAction = std::function<bool()>;
  // Must call what it is given once the notification has finished.
  using ShowerAction = std::function<void(engine::Action finished)>;

  NotificationID id;
  CheckerAction checker;
  ShowerAction shower;
};

// Shows the notices that features queue during play, one at a time and in order.
class NotificationMgr : public Korva::TSingleton<NotificationMgr> {
 public:
  // Changes nothing when that id is already waiting.
  void SetNotification(NotificationID id, Notification::CheckerAction checker,
                       Notification::ShowerAction shower);
  void CancelNotification(NotificationID id);

  bool isRunning() const { return m_isRunning; }
  void SetIsRunning(bool running) { m_isRunning = running; }

  void Update();
  void Reset();
  void OnApplicationQuit() { m_isRunning = false; }

 private:
  void CheckQueue();
  void NotificationFinishedCallback() { m_isShowing = false; }

  std::deque<Notification> m_useNotifications;
  float m_timer = 0;
  bool m_isRunning = false;
  bool m_isShowing = false;
};
