#pragma once

#include <array>

#include "engine/core/clock.h"
#include "features/tasks/tasks_mgr.h"

// About three minutes after the player leaves the game, a reminder in the daytime; every other
// time after a reminder has been seen, and again after six hours away.
class TaskIdlePush : public BasicTaskCreator<TaskIdlePush> {
 public:
  static constexpr int pushId = 11200;
  static constexpr std::array<const char*, 5> kPushStrs = {"IdlePush1", "IdlePush2", "IdlePush3",
                                                           "IdlePush4", "IdlePush5"};

  TaskIdlePush();

  void OnStart() override;
  void OnEnterBackground() override;
  void OnEnterForeground() override;
  void OnApplicationQuit() override { UpdatePush(); }
  void OnRefreshPush() override;

  // Before 08:05 it is 08:05 of that day; after 20:05, 08:05 of the next.
  static engine::LocalTime ConvertToSafeDateTime(engine::LocalTime dateTime);

 private:
  void UpdatePush();
  void CheckRetain();
  void CancelPush();
  const char* GetPushStr();
};
