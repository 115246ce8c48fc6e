#pragma once

#include <string>

#include "features/tasks/tasks_mgr.h"

// After the app has been updated, the first launch chain gives the player a coin bonus.
class TaskUpdateBonus : public BasicTaskCreator<TaskUpdateBonus> {
 public:
  TaskUpdateBonus();

  void OnStart() override;
  bool hasAppLaunchNotificationUI() override { return hasUpdateBonus(); }
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;

  bool hasUpdateBonus() const;
  void SetHasUpdateBonus(bool has) const;
  // The version this task saw last when it is older than the app's; empty otherwise.
  std::string GetIsUpgradeFromAppVersion() const;
};

// A task of the fixed list that checks nothing.
class TaskUpdateChecker : public BasicTaskCreator<TaskUpdateChecker> {
 public:
  TaskUpdateChecker();

  bool needCheckUpdate = true;
};
