/*
 * Slides the goal notice to its rest position, holds it, shrinks the banner and flies the round
 * badge to the goal button. Show hands over the queue's callback and the delay, Start puts the
 * panel at its offset, and PlayAnimation runs the timeline. m_closeCallback is shared by three
 * endings: Finish, a dialog opening first, and OnDestroy.
 */
#include "features/daily_goals/daily_goal_notification.h"

#include "features/daily_goals/daily_goal_buttons.h"
#include "framework/events/event_system.h"
#include "framework/events/messages.h"
#include "ui/ui_mgr.h"

using Korva::EventSystem;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kStaySeconds = 3;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kPauseSeconds = 0.4f;
constexpr float kFlySeconds = 0.4f;
constexpr float kBadgeLandingScale = 0.88f;
constexpr float kButtonPulseScale = 1.3f;

}  // namespace

void DailyGoalNotification::Show(Action closeCallback, float delay) {
  // The lambda captures Show's parameters by reference, so it has to run before Show returns.
  UIMgr::S().OpenUINotification(UINotificationName::DailyGoalNotification, [&](Object& root) {
    auto& notice = *root.Get<DailyGoalNotification>();
    notice.m_closeCallback = std::move(closeCallback);
    notice.m_delay = delay;
  });
}

void DailyGoalNotification::Start() {
  EventSystem::S().Register(UIPageMessage::UIDialogDidShow, this,
                            &DailyGoalNotification::OnDialogDidShow);
  // Read the rest position before moving the panel, because PlayAnimation slides back to it.
  m_restPosition = m_rtT->AnchoredPosition();
  m_rtT->SetAnchoredPosition(m_restPosition + Vec2{0, m_moveY});
  StartRoutine(PlayAnimation());
}

void DailyGoalNotification::OnDestroy() {
  m_seq.Kill();
  EventSystem::S().UnRegister(UIPageMessage::UIDialogDidShow, this,
                              &DailyGoalNotification::OnDialogDidShow);
  // Gone for any reason, the queue must still hear that the notice is over.
  engine::RunOnce(m_closeCallback);
}

Routine DailyGoalNotification::PlayAnimation() {
  co_await Seconds(m_delay);
  ButtonDaily* button = ButtonDaily::S();
  // Taken before the slide starts: without a button the target is the badge's present place, with
  // the panel still offset by m_moveY.
  const Vec2 landing = button ? button->worldPos() : m_rtRound->WorldPosition();
  // After the delay the steps add up to 0.3 + 3 + 0.3 + 0.4 + 0.4 = 4.4 seconds; joined tweens run
  // beside the one before them.
  m_seq = engine::Sequence(*this)
              .Append(tween::MoveAnchored(*m_rtT, m_restPosition, kSlideSeconds))
              .AppendInterval(kStaySeconds)
              .Append(tween::Scale(*m_rtBg, 0, kShrinkSeconds))
              .Join(tween::MoveAnchoredX(*m_rtRound, 0, kShrinkSeconds))
              .AppendInterval(kPauseSeconds)
              .Append(tween::Move(*m_rtRound, landing, kFlySeconds))
              .Join(tween::Scale(*m_rtRound, kBadgeLandingScale, kFlySeconds))
              .AppendCallback([this] { Finish(); });
}

// The button pulses on after the notice has gone, and finishes the queue's turn.
void DailyGoalNotification::Finish() {
  // Taken out of the member before closing, since OnDestroy runs what m_closeCallback still holds.
  Action callback = std::move(m_closeCallback);
  if (ButtonDaily* button = ButtonDaily::S()) {
    button->Animation(kButtonPulseScale, std::move(callback));
  } else if (callback) {
    callback();
  }
  UIMgr::S().CloseUINotification(UINotificationName::DailyGoalNotification);
}

void DailyGoalNotification::OnDialogDidShow() {
  engine::RunOnce(m_closeCallback);
  UIMgr::S().CloseUINotification(UINotificationName::DailyGoalNotification);
}
