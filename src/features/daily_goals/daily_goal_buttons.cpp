/*
 * Drives two buttons that show how many daily goals have been claimed, one as a ring and a count,
 * the other as ticks and a count. Both read the task through `ClaimedToday` and register for the
 * same refresh message in `Start`, so a change of progress reaches whichever of them exists.
 * Neither keeps a count of its own. A tap, where it is wired and not disabled, ends in
 * `ButtonDailyGoal::Open`, which shows the goal dialog without forcing its automatic mode.
 */
#include "features/daily_goals/daily_goal_buttons.h"

#include "features/daily_goals/daily_goal_dialog.h"
#include "features/daily_goals/task_daily_goals.h"
#include "framework/events/event_system.h"
#include "framework/events/messages.h"
#include "ui/ui_mgr.h"

using Korva::EventSystem;

namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kPulseSeconds = 0.15f;
constexpr int kGoalCount = 3;
constexpr float kShakeDelay = 0.2f;
constexpr float kShakeSeconds = 1.2f;
constexpr float kShakeAngle = 20;

// Counts as 0 while there is no task, so both buttons can draw without one.
int ClaimedToday() {
  TaskDailyGoals* task = TaskDailyGoals::S();
  return task ? task->finishedAndClaimedCount() : 0;
}

}  // namespace

// The game page's button.

void ButtonDaily::Awake() { *s_instance = this; }

void ButtonDaily::Start() {
  m_button->onClick.Add(this, &ButtonDaily::OnClick);
  EventSystem::S().Register(DatasChangedMessage::RefreshDailyGoalsProcess, this,
                            &ButtonDaily::UpdateUI);
  UpdateUI();
}

void ButtonDaily::OnDestroy() {
  // A pulse cut short by the page going still finishes whatever waited on it.
  engine::RunOnce(m_pulseCallback);
}

void ButtonDaily::UpdateUI() {
  const int claimed = ClaimedToday();
  if (m_textCount) m_textCount->SetText(std::to_string(claimed) + "/" + std::to_string(kGoalCount));
  const float fill = static_cast<float>(claimed) / kGoalCount;
  // With 2 goals claimed the ring heads for 2 / 3, about 0.67; a ring already there starts no
  // tween.
  if (fill != m_imageProgressBar->FillAmount()) {
    tween::FillAmount(*m_imageProgressBar, fill, kFillSeconds);
  }
}

void ButtonDaily::OnClick() {
  if (!bDisable) ButtonDailyGoal::Open();
}

Vec2 ButtonDaily::worldPos() const { return m_trCheck ? m_trCheck->WorldPosition() : Vec2{}; }

void ButtonDaily::Animation(float endScale, Action callBack) {
  if (!m_trCheck) {
    if (callBack) callBack();
    return;
  }
  // Held in a member, not in the lambda below, so that `OnDestroy` can still run it if the tween
  // never completes.
  m_pulseCallback = std::move(callBack);
  tween::Scale(*m_trCheck, endScale, kPulseSeconds)
      .SetLoops(2, engine::Loop::Yoyo)
      .SetOwner(*this)
      .OnComplete([this] {
        UpdateUI();
        engine::RunOnce(m_pulseCallback);
      });
}

// The home menu's button.

bool ButtonDailyGoal::IsAvailable() {
  const TaskDailyGoals* task = TaskDailyGoals::S();
  return task && task->isAvailable();
}

// The dialog plays the opening sound itself.
void ButtonDailyGoal::Open() { DailyGoalDialog::Show(false, 0, {}); }

void ButtonDailyGoal::Awake() { *s_instance = this; }

void ButtonDailyGoal::Start() {
  if (!IsAvailable()) {
    object().SetActive(false);
    return;
  }
  // Empty when the menu handles the tap on the tile itself, so the handler is optional.
  if (m_buttonGoal) m_buttonGoal->onClick.Add(this, [] { Open(); });
  EventSystem::S().Register(DatasChangedMessage::RefreshDailyGoalsProcess, this,
                            &ButtonDailyGoal::RefreshDailyIcon);
  RefreshDailyIcon();
}

void ButtonDailyGoal::OnDestroy() {
  // A newer button may have taken the slot in its own `Awake`; clearing it unchecked would lose
  // that one.
  if (s_instance->Get() == this) *s_instance = nullptr;
  if (m_buttonGoal) m_buttonGoal->onClick.RemoveAll(this);
}

void ButtonDailyGoal::RefreshDailyIcon() {
  TaskDailyGoals* task = TaskDailyGoals::S();
  if (task) task->EnsureLoaded();
  const int claimed = ClaimedToday();
  m_imageNewtag->SetActive(claimed < kGoalCount);
  for (int i = 0; i < kGoalCount; ++i) {
    // Ticks count from 0 and goal types from 1, so tick 2 looks up type 3; a type with no goal
    // leaves its tick off.
    const auto type = static_cast<TaskDailyGoals::DailyGoalType>(i + 1);
    const TaskDailyGoals::Goal* goal = task ? task->GetDailyGoalByType(type) : nullptr;
    m_goChecklist[i]->SetActive(goal && goal->isFinishedAndClaimed());
  }
  m_textCout->SetText(std::to_string(claimed) + "/" + std::to_string(kGoalCount));
}

void ButtonDailyGoal::PlayAnimation(Action callBack) {
  UIMgr::S().BlockControl(true);
  tween::PunchRotation(*m_imageIcon, {0, 0, kShakeAngle}, kShakeSeconds, 6)
      .SetDelay(kShakeDelay)
      .SetOwner(*this)
      .OnComplete([callBack = std::move(callBack)] {
        UIMgr::S().BlockControl(false);
        if (callBack) callBack();
      });
}
