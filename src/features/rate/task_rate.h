#pragma once

#include "features/tasks/tasks_mgr.h"

// Once the player has won six deals, the first return to the table may ask for a rating, once in
// the player's life and where the remote settings allow it.
class TaskRate : public BasicTaskCreator<TaskRate> {
 public:
  TaskRate();

  bool hasBackToHomeNotificationUI() override;
  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) override;
};
