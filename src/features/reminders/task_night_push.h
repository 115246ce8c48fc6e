#pragma once

#include "engine/core/clock.h"
#include "features/tasks/tasks_mgr.h"

// The evening reminders: the day's unfinished goals at 19:35, and one at 19:50 on each of the
// next 30 evenings, each with the next of 30 texts.
class TaskNightPush : public BasicTaskCreator<TaskNightPush> {
 public:
  static constexpr int kDailyTaskPushId = 11400;
  static constexpr int kNormalNightPushId = 11600;
  static constexpr int kNightCount = 30;

  static int GetDailyTaskPushId() { return kDailyTaskPushId; }
  static int GetNormalNightPushIdOfDay(int day) { return kNormalNightPushId + day; }
  static engine::LocalTime GetDailyTaskPushTime(engine::LocalTime now);
  static engine::LocalTime GetNormalNightStartPushTime(engine::LocalTime now,
                                                       bool forceFromNextDay);

  TaskNightPush();

  void OnStart() override { CheckRetain(); }
  void OnEnterBackground() override { UpdatePush(); }
  void OnEnterForeground() override { CheckRetain(); }
  void OnApplicationQuit() override { UpdatePush(); }
  void OnRefreshPush() override { UpdatePush(); }

 private:
  void UpdatePush();
  void CheckRetain();
};
