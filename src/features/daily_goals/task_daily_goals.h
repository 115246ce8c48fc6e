#pragma once

#include <functional>
#include <string>
#include <vector>

#include "features/tasks/tasks_mgr.h"

// Three small targets a day: win deals, win a daily challenge, win or watch a video. A finished
// goal is claimed in the daily-goal dialog, which pays more for each goal claimed that day.
class TaskDailyGoals : public BasicTaskCreator<TaskDailyGoals> {
 public:
  enum class DailyGoalType { None = 0, Play = 1, Challenge = 2, PlayOrWatchVideo = 3 };
  using DailyGoalFinishedCallback = std::function<void()>;

  class Goal {
   public:
    static constexpr int kFinishedConditionValue = 9999;

    int progress() const { return isFinished() ? conditionValue : m_progress; }
    // A finished goal keeps its state until a reset to 0.
    void SetProgress(int value);
    bool isFinished() const { return m_progress == kFinishedConditionValue; }
    bool isClaimed() const { return m_isClaimed; }
    void SetClaimed(bool claimed);
    bool isFinishedAndClaimed() const { return isClaimed() && isFinished(); }
    // "id-progress-claimed", as the progress record holds it.
    std::string record() const;
    // Anything but three parts with a number in the middle resets the goal.
    void SetRecord(const std::string& entry);

    int goalID = 0;
    DailyGoalType conditionType = DailyGoalType::None;
    int conditionValue = 0;
    int rewardValue = 0;
    std::string title;

   private:
    friend class TaskDailyGoals;
    TaskDailyGoals* m_owner = nullptr;
    int m_progress = 0;
    bool m_isClaimed = false;
  };

  static constexpr char kProgressKey[] = "Progress";

  TaskDailyGoals();

  void OnStart() override;
  // Reads the table and the day's progress unless the start has done so.
  void EnsureLoaded();
  void OnNewDay() override;
  void OnGameWin() override;
  void OnWatchVideo() override;
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;

  bool isAvailable() const { return true; }
  Goal* GetDailyGoalByType(DailyGoalType eType);
  // In the table's order.
  std::vector<Goal>& GetAllDailyGoals() { return m_dailyGoals; }
  int finishedAndClaimedCount() const;
  int unclaimedCount() const;
  std::vector<Goal*> unclaimedDailyGoals();

  // Opens the daily-goal dialog when a finished goal waits to be claimed; otherwise calls back
  // at once.
  void ProcessDailyGoals(float delayTime, DailyGoalFinishedCallback finishedCallback);
  void FlushData();
  void ShowNotification();
  bool hasShowNotification() const;

 private:
  void ReadDailyGoalsConfigData();
  void ReadDailyGoalsProgressData();
  void AddProgress(DailyGoalType type, int amount);

  std::vector<Goal> m_dailyGoals;
  bool m_configRead = false;
};
