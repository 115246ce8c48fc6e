#include "ui/queues/notification_mgr.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace {

constexpr float kCheckInterval = 0.1f;

}  // namespace

void NotificationMgr::SetNotification(NotificationID id, Notification::CheckerAction checker,
                                      Notification::ShowerAction shower) {
  if (std::ranges::count(m_useNotifications, id, &Notification::id) > 0) return;
  m_useNotifications.push_back({id, std::move(checker), std::move(shower)});
}

void NotificationMgr::CancelNotification(NotificationID id) {
  std::erase_if(m_useNotifications, [id](const Notification& entry) { return entry.id == id; });
}

void NotificationMgr::Update() {
  if (!m_isRunning || m_isShowing) return;
  m_timer += engine::Time::Delta();
  if (m_timer < kCheckInterval) return;
  m_timer = 0;
  CheckQueue();
}

void NotificationMgr::CheckQueue() {
  if (m_useNotifications.empty()) return;
  // A copy, since either callback may change the queue.
  const Notification head = m_useNotifications.front();
  if (!head.checker()) return;
  // Out of the queue before it shows, so that the notice may queue itself again.
  CancelNotification(head.id);
  m_isShowing = true;
  head.shower(Guard([this] { NotificationFinishedCallback(); }));
}

void NotificationMgr::Reset() {
  m_isRunning = false;
  m_isShowing = false;
  m_timer = 1;  // The first look comes with the first update.
  m_useNotifications.clear();
}
