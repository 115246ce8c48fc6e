/*
 * Shows the deal's progress on a button and sends its icon flying when asked to. Start looks once
 * at what is in play and chooses the sprites and whether taps are allowed, while OnClick looks
 * again to pick the dialog. FinishAnimation flies the icon along the points from CurveTo.
 */
#include "game/menus/button_mode.h"

#include <cmath>

#include "engine/core/clock.h"
#include "features/daily_challenge/daily_challenge_dialog.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "features/star_chest/star_chest_dialog.h"
#include "framework/defines/game_defines.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kStartDelay = 0.2f;
constexpr float kStepSeconds = 0.6f;
constexpr float kPause = 0.1f;
constexpr Vec2 kLift{60, -60};
constexpr float kFlightScale = 1.8f;
constexpr int kCurvePoints = 10;

// What is in play, by the index of the icon and bar sprites.
constexpr int kPlainDeal = 0;
constexpr int kPastChallenge = 1;
constexpr int kTodaysChallenge = 2;

const TaskDailyChallenge::Challenge* PlayingChallenge() {
  const TaskDailyChallenge* task = TaskDailyChallenge::S();
  return task ? task->playingChallenge().get() : nullptr;
}

int KindInPlay() {
  const TaskDailyChallenge::Challenge* challenge = PlayingChallenge();
  if (!challenge) return kPlainDeal;
  // Any challenge whose day is not today's counts as a past one.
  return challenge->day() == engine::Clock::Today() ? kTodaysChallenge : kPastChallenge;
}

// The screen a tap leads to, when the game has it.
UIDialogName TargetOf(int kind) {
  return kind == kPlainDeal ? UIDialogName::StarChestDirectionDialog : UIDialogName::DailyChallenge;
}

bool HasDialog(UIDialogName name) {
  // Without the defines there is no dialog to lead to, so the button does not take taps.
  const Ref<GameDefines> defines = GameDefines::S();
  return defines && defines->GetUIDialog(name);
}

}  // namespace

void ButtonMode::Start() {
  const int kind = KindInPlay();
  m_imageIcon->SetSprite(m_sprIcon[kind]);
  m_imageProgressBar->SetSprite(m_sprBar[kind]);
  m_imageProgressBar->SetFillAmount(0);
  // Shows the deal's progress all the same; it leads somewhere once there is somewhere to go.
  m_button->SetInteractable(HasDialog(TargetOf(kind)));
  m_button->onClick.Add(this, &ButtonMode::OnClick);
}

void ButtonMode::OnClick() {
  if (bDisable) return;
  if (PlayingChallenge()) {
    DailyChallengeDialog::Show(-1, {});
  } else {
    StarChestDirectionDialog::Show();
  }
}

void ButtonMode::UpdateProgress(float fill) {
  Image& bar = *m_imageProgressBar;
  // A bar already at this value starts no tween.
  if (bar.FillAmount() == fill) return;
  tween::FillAmount(bar, fill, kFillSeconds);
}

// From (0, 0) to (10, 0) the bend is (0, 1) and the control point (5, 5), so the curve passes its
// middle at (5, 2.5), a quarter of the length off the line. The start is left out, as k begins at
// 1, and the last point is the end itself.
std::vector<Vec2> ButtonMode::CurveTo(Vec2 from, Vec2 to, int points) {
  const Vec2 line = to - from;
  const float length = line.Length();
  // The part of "up" that is square to the line; sideways for a line that is itself upright.
  Vec2 bend{1, 0};
  // Equal ends would divide by zero; they skip this, and the curve stays on that one point.
  if (length > 0) {
    const Vec2 along = line * (1 / length);
    const Vec2 up{0, 1};
    const Vec2 square = up - along * (along.x * up.x + along.y * up.y);
    // For a nearly upright line this remainder is close to nothing and cannot be scaled to a
    // direction, so the sideways bend stays.
    if (square.Length() > 1e-4f) bend = square * (1 / square.Length());
  }
  const Vec2 control = (from + to) * 0.5f + bend * (length / 2);
  std::vector<Vec2> curve;
  for (int k = 1; k <= points; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(points);
    const float u = 1 - t;
    curve.push_back(from * (u * u) + control * (2 * u * t) + to * (t * t));
  }
  return curve;
}

void ButtonMode::FinishAnimation(float endScale, Vec2 endPos, Action callBack) {
  Object& icon = m_imageIcon->object();
  // Worked out from where the icon stands now, before the lift moves it.
  std::vector<Vec2> curve = CurveTo(icon.WorldPosition(), endPos, kCurvePoints);
  m_finish = Sequence(*this);
  m_finish.SetId(kAnimationId);
  // Delay 0.2, lift 0.6, pause 0.1 and flight 0.6 seconds: the icon is hidden and the callback
  // runs after 1.5.
  m_finish.AppendInterval(kStartDelay)
      .Append(tween::Scale(icon, endScale, kStepSeconds))
      .Join(tween::MoveLocal(icon, icon.LocalPosition() + kLift, kStepSeconds))
      .AppendInterval(kPause)
      .Append(tween::Rotate(icon, {0, 0, 90}, kStepSeconds))
      .Join(tween::Path(icon, std::move(curve), kStepSeconds).SetEase(Ease::Linear))
      .Join(tween::Scale(icon, kFlightScale, kStepSeconds))
      .AppendCallback([this, callBack = std::move(callBack)] {
        m_imageIcon->object().SetActive(false);
        if (callBack) callBack();
      });
}

// Asks the sequence to complete, not to stop where it is.
void ButtonMode::ForceKillAnimation() { m_finish.Complete(); }
