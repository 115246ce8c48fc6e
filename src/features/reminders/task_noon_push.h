#pragma once

#include "engine/core/clock.h"
#include "features/tasks/tasks_mgr.h"

// The noon reminders: once per install the day after a day with wins, and on each of the next
// four Saturdays, each with the next of four texts.
class TaskNoonPush : public BasicTaskCreator<TaskNoonPush> {
 public:
  static constexpr int kNextDayNoonPushId = 11500;
  static constexpr int kSaturdayNoonPushId = 11700;
  static constexpr int kWeekCount = 4;

  static int GetNextDayNoonPushId() { return kNextDayNoonPushId; }
  static int GetSaturdayNoonPushIdOfWeek(int week) { return kSaturdayNoonPushId + week; }
  static engine::LocalTime GetNextDayNoonPushTime(engine::LocalTime now);
  static engine::LocalTime GetSaturdayNoonStartPushTime(engine::LocalTime now,
                                                        bool bForceFromNextWeek);

  TaskNoonPush();

  void OnStart() override { CheckRetain(); }
  void OnEnterBackground() override { UpdatePush(); }
  void OnEnterForeground() override { CheckRetain(); }
  void OnApplicationQuit() override { UpdatePush(); }
  void OnRefreshPush() override { UpdatePush(); }

 private:
  void UpdatePush();
  void CheckRetain();
};
