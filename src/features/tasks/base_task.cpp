/*
 * Gives tasks their default notification handling and a settings store of their own. The settings
 * methods hold no values: each passes taskId to TasksMgr, which keeps the tasks' entries apart.
 */
#include "features/tasks/base_task.h"

#include "features/tasks/tasks_mgr.h"

// Only stores the callback and opens nothing. A task that answers true to
// hasAppLaunchNotificationUI has to run it later, or the launch chain stays waiting. TaskStarChest
// overrides this and fills the same member itself.
void BaseTask::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
  showAppLaunchNotificationUICallback = std::move(callback);
}

void BaseTask::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
  showBackToHomeNotificationUICallback = std::move(callback);
}

void BaseTask::ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) {
  showGameWinNotificationUICallback = std::move(callback);
}

// The constructor of a concrete task must have set taskId by now, since the default, GameAward,
// would address the entries of id 0.
bool BaseTask::GetSettingBool(const std::string& setting, bool defaultValue, bool bRawKey) const {
  return TasksMgr::S().GetTaskSettingBool(taskId, setting, defaultValue, bRawKey);
}

void BaseTask::SetSettingBool(const std::string& setting, bool value, bool bRawKey,
                              bool backup) const {
  TasksMgr::S().SetTaskSettingBool(taskId, setting, value, bRawKey, backup);
}

int BaseTask::GetSettingInt(const std::string& setting, int defaultValue, bool bRawKey) const {
  return TasksMgr::S().GetTaskSettingInt(taskId, setting, defaultValue, bRawKey);
}

void BaseTask::SetSettingInt(const std::string& setting, int value, bool bRawKey,
                             bool backup) const {
  TasksMgr::S().SetTaskSettingInt(taskId, setting, value, bRawKey, backup);
}

std::string BaseTask::GetSettingString(const std::string& setting, const std::string& defaultValue,
                                       bool bRawKey) const {
  return TasksMgr::S().GetTaskSettingString(taskId, setting, defaultValue, bRawKey);
}

void BaseTask::SetSettingString(const std::string& setting, const std::string& value, bool bRawKey,
                                bool backup) const {
  TasksMgr::S().SetTaskSettingString(taskId, setting, value, bRawKey, backup);
}
