#include "features/rate/task_rate.h"

#include "features/rate/rate_dialog.h"

TaskRate::TaskRate() {
  taskId = TaskID::Rate;
  taskName = "Rate";
  taskMinLevel = 7;
}

bool TaskRate::hasBackToHomeNotificationUI() { return RateDialog::HasAutoShow(); }

void TaskRate::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
  // Held by the dialog, which may outlive this task.
  RateDialog::Show([callback = std::move(callback)] {
    if (callback) callback();
  });
}
