/*
 * Keeps the day's goals: loads them from a table, restores their progress from one saved string,
 * advances them on wins and videos, and offers finished ones for claiming. Progress from play goes
 * through AddProgress to Goal::SetProgress, and every accepted change there saves the whole list
 * and sends a refresh event through FlushData. The table must be read before the progress, because
 * saved entries are matched to goals already in the list.
 */
#include "features/daily_goals/task_daily_goals.h"

#include <algorithm>

#include "cardgame/spider/rules/round.h"
#include "engine/core/strings.h"
#include "features/daily_goals/daily_goal_dialog.h"
#include "features/daily_goals/daily_goal_notification.h"
#include "framework/events/event_system.h"
#include "framework/events/messages.h"
#include "framework/resources/res_mgr.h"
#include "game/game_mgr.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "ui/queues/notification_mgr.h"
#include "ui/ui_mgr.h"

using Korva::EventSystem;

namespace {

constexpr float kNoticeDelay = 0.3f;

}  // namespace

// A goal.

void TaskDailyGoals::Goal::SetProgress(int value) {
  // A finished goal ignores further progress; 0 alone gets through, which is how a reset works.
  if (value != 0 && isFinished()) return;
  // With a conditionValue of 3, a 2 is stored as 2, while 3 or more becomes the finished mark and
  // progress() then reports 3.
  m_progress = value < conditionValue ? value : kFinishedConditionValue;
  // The owner is null while the table is being read, so goals under construction save nothing.
  if (m_owner) m_owner->FlushData();
}

void TaskDailyGoals::Goal::SetClaimed(bool claimed) {
  m_isClaimed = claimed;
  if (m_owner) m_owner->FlushData();
}

std::string TaskDailyGoals::Goal::record() const {
  // A finished goal is written with its conditionValue, not the internal mark. Reading it back
  // through SetProgress reaches the condition again and restores the finished state.
  return std::to_string(goalID) + "-" + std::to_string(progress()) + "-" +
         (m_isClaimed ? "1" : "0");
}

void TaskDailyGoals::Goal::SetRecord(const std::string& entry) {
  const std::vector<std::string> parts = engine::Split(entry, '-');
  const std::optional<int> value = parts.size() == 3 ? engine::ParseInt(parts[1]) : std::nullopt;
  if (!value) {
    SetProgress(0);
    SetClaimed(false);
    return;
  }
  SetProgress(*value);
  // Claimed needs a last part that parses to exactly 1; text that is no number counts as
  // unclaimed.
  SetClaimed(engine::ParseInt(parts[2]) == 1);
}

// The task.

TaskDailyGoals::TaskDailyGoals() {
  taskId = TaskID::DailyGoals;
  taskName = "DailyGoals";
  taskMinLevel = 1;
  taskAppLaunchPriority = TaskAppLaunchPriority::DailyGoals;
}

void TaskDailyGoals::OnStart() {
  ReadDailyGoalsConfigData();
  ReadDailyGoalsProgressData();
}

void TaskDailyGoals::EnsureLoaded() {
  if (!m_configRead) OnStart();
}

void TaskDailyGoals::OnNewDay() {
  SetSettingString(kProgressKey, "");
  // An empty record has no three parts, so it resets the goal. Each reset also saves the list,
  // which refills the key just emptied with zero progress.
  for (Goal& goal : m_dailyGoals) goal.SetRecord({});
  ReadDailyGoalsProgressData();
  ShowNotification();
}

void TaskDailyGoals::OnGameWin() {
  AddProgress(DailyGoalType::Play, 1);
  AddProgress(DailyGoalType::PlayOrWatchVideo, 1);
}

void TaskDailyGoals::OnWatchVideo() {
  if (Goal* goal = GetDailyGoalByType(DailyGoalType::PlayOrWatchVideo)) {
    // Adding the full conditionValue finishes the goal with one video, whatever progress it had.
    AddProgress(DailyGoalType::PlayOrWatchVideo, goal->conditionValue);
  }
}

void TaskDailyGoals::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
  showAppLaunchNotificationUICallback = std::move(callback);
  ProcessDailyGoals(0, [this] {
    // The member is emptied before the call, so the callback runs once at most and may itself set
    // a new one.
    if (auto finished = std::exchange(showAppLaunchNotificationUICallback, {})) finished();
  });
}

TaskDailyGoals::Goal* TaskDailyGoals::GetDailyGoalByType(DailyGoalType eType) {
  const auto found = std::ranges::find(m_dailyGoals, eType, &Goal::conditionType);
  // The pointer leads into m_dailyGoals and goes stale if the list is cleared or grows.
  return found == m_dailyGoals.end() ? nullptr : &*found;
}

int TaskDailyGoals::finishedAndClaimedCount() const {
  return static_cast<int>(std::ranges::count_if(m_dailyGoals, &Goal::isFinishedAndClaimed));
}

int TaskDailyGoals::unclaimedCount() const {
  return static_cast<int>(std::ranges::count_if(
      m_dailyGoals, [](const Goal& goal) { return goal.isFinished() && !goal.isClaimed(); }));
}

std::vector<TaskDailyGoals::Goal*> TaskDailyGoals::unclaimedDailyGoals() {
  std::vector<Goal*> goals;
  for (Goal& goal : m_dailyGoals) {
    if (goal.isFinished() && !goal.isClaimed()) goals.push_back(&goal);
  }
  return goals;
}

void TaskDailyGoals::ProcessDailyGoals(float delayTime,
                                       DailyGoalFinishedCallback finishedCallback) {
  if (unclaimedCount() > 0) {
    DailyGoalDialog::Show(true, delayTime, [finishedCallback = std::move(finishedCallback)] {
      if (finishedCallback) finishedCallback();
    });
    return;
  }
  if (finishedCallback) finishedCallback();
}

void TaskDailyGoals::FlushData() {
  std::string progress;
  for (const Goal& goal : m_dailyGoals) {
    if (!progress.empty()) progress += ",";
    progress += goal.record();
  }
  SetSettingString(kProgressKey, progress);
  EventSystem::S().Send(DatasChangedMessage::RefreshDailyGoalsProcess);
}

void TaskDailyGoals::ShowNotification() {
  // A player whose day count is still 0 gets no notice.
  if (DataMgr::S().player().days() == 0) return;
  // The condition is handed over as a function because it depends on what is on screen at the time
  // it is asked.
  NotificationMgr::S().SetNotification(
      NotificationID::DailyGoals, [this] { return hasShowNotification(); },
      [](engine::Action finished) {
        DailyGoalNotification::Show(std::move(finished), kNoticeDelay);
      });
}

bool TaskDailyGoals::hasShowNotification() const {
  if (UIMgr::S().GetOpenedUIDialogCount() != 0) return false;
  const auto* round = GameMgr::S() ? GameMgr::S()->playingRound() : nullptr;
  return round && round->status() == CardGame::RoundStatus::Playing;
}

void TaskDailyGoals::ReadDailyGoalsConfigData() {
  // The flag is set before loading, so a missing or malformed table leaves the list empty and is
  // not tried again.
  if (std::exchange(m_configRead, true)) return;
  m_dailyGoals.clear();
  const JsonNode table = ResMgr::S().LoadTable("datas/game", "DailyGoals");
  if (!table.IsArray()) return;
  for (const JsonNode& row : table.Items()) {
    Goal goal;
    goal.goalID = row["ID"].AsInt();
    goal.conditionType = static_cast<DailyGoalType>(row["ConditionType"].AsInt());
    goal.conditionValue = row["ConditionValue"].AsInt();
    goal.rewardValue = row["RewardValue"].AsInt();
    goal.title = row["Title"].AsString();
    // Goals are looked up by type, so a second row of the same type could not be reached; the
    // first one wins.
    if (GetDailyGoalByType(goal.conditionType)) continue;
    m_dailyGoals.push_back(std::move(goal));
  }
  // Only now, once the list stops growing, may the goals point back.
  for (Goal& goal : m_dailyGoals) goal.m_owner = this;
}

void TaskDailyGoals::ReadDailyGoalsProgressData() {
  // Work from this local copy: each SetRecord below saves the list, overwriting the stored string
  // while later goals are not restored yet.
  const std::string progress = GetSettingString(kProgressKey, "");
  if (progress.empty()) return;
  for (const std::string& entry : engine::Split(progress, ',')) {
    const std::optional<int> type = engine::ParseInt(engine::Split(entry, '-').front());
    Goal* goal = type ? GetDailyGoalByType(static_cast<DailyGoalType>(*type)) : nullptr;
    if (goal) goal->SetRecord(entry);
  }
}

void TaskDailyGoals::AddProgress(DailyGoalType type, int amount) {
  if (Goal* goal = GetDailyGoalByType(type)) goal->SetProgress(goal->progress() + amount);
}
