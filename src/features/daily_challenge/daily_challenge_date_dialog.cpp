/*
 * Slides the notice in, holds it and slides it out, then reports that it is over. Show hands over
 * the callback and the delay, Start builds the timed sequence, and a touch makes Update replace it
 * with the short one in Leave. Both sequences and OnDestroy run the same callback through RunOnce,
 * so whichever comes first reports and the others find it spent.
 */
#include "features/daily_challenge/daily_challenge_date_dialog.h"

#include "features/daily_challenge/task_daily_challenge.h"
#include "framework/loc.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kStaySeconds = 3;

}  // namespace

void DailyChallengeDateDialog::Show(Action callBack, float delay) {
  UIMgr::S().OpenUINotification(UINotificationName::DailyChallengeDateNotification,
                                [&](Object& root) {
                                  auto& notice = *root.Get<DailyChallengeDateDialog>();
                                  notice.m_closeCallback = std::move(callBack);
                                  // Start builds the sequence from this value, so it has to be in
                                  // place before Start runs.
                                  notice.m_delay = delay;
                                });
}

void DailyChallengeDateDialog::Start() {
  m_restPosition = m_rtT->AnchoredPosition();
  // With the template's rest height of -330 and a move of 600, it starts at 270, above the top
  // edge.
  m_rtT->SetAnchoredPosition(m_restPosition + Vec2{0, m_moveY});
  std::string date;
  // Without a task or a challenge in play the title appears with no date.
  if (const auto* task = TaskDailyChallenge::S(); task && task->playingChallenge()) {
    date = Loc::ShortDate(task->playingChallenge()->day());
  }
  m_textPic->SetText(Loc::Get("Daily Challenge") + " " + date);
  // Lasts 3.6 seconds after the delay: 0.3 in, 3 at rest, 0.3 out.
  m_seq = engine::Sequence(*this)
              .AppendInterval(m_delay)
              .Append(tween::MoveAnchored(*m_rtT, m_restPosition, kSlideSeconds))
              .AppendInterval(kStaySeconds)
              .Append(tween::MoveAnchored(*m_rtT, m_restPosition + Vec2{0, m_moveY}, kSlideSeconds))
              .AppendCallback([this] {
                engine::RunOnce(m_closeCallback);
                UIMgr::S().CloseUINotification(UINotificationName::DailyChallengeDateNotification);
              });
}

// A touch sends it away early, once.
void DailyChallengeDateDialog::Update() {
  // Touches do not count while time stands still, and the flag keeps a second touch from starting
  // the slide again.
  if (engine::Time::Scale() == 0 || m_bPlayerRemoveAction || !engine::Input::TouchJustBegan())
    return;
  m_bPlayerRemoveAction = true;
  Leave();
}

void DailyChallengeDateDialog::Leave() {
  // Killed first, or two sequences would move the same panel. The new slide starts from wherever
  // the panel is.
  m_seq.Kill();
  m_seq = engine::Sequence(*this)
              .Append(tween::MoveAnchored(*m_rtT, m_restPosition + Vec2{0, m_moveY}, kSlideSeconds))
              .AppendCallback([this] {
                engine::RunOnce(m_closeCallback);
                UIMgr::S().CloseUINotification(UINotificationName::DailyChallengeDateNotification);
              });
}

// Closed for any reason, the queue still hears that the notice is over.
void DailyChallengeDateDialog::OnDestroy() {
  m_seq.Kill();
  engine::RunOnce(m_closeCallback);
}
