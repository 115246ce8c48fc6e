#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "features/tasks/base_task.h"
#include "framework/singleton/singleton.h"

// Owns the tasks of the meta-game: makes them anew at each start, accepts them by level, tells
// them of the app's life and the game's events, ticks once a second, and runs the three chains of
// task screens that the game page asks for.
class TasksMgr : public Korva::TSingleton<TasksMgr> {
 public:
  using TaskFlowFinished = std::function<void()>;
  // Makes the fixed list of tasks, in its order (MakeTaskList unless a test says otherwise).
  using TaskFactory = std::function<std::vector<std::unique_ptr<BasicTask>>()>;

  static constexpr const char* kVersion = "1.0.0";
  static constexpr const char* kTaskPrefix = "Task_";
  static constexpr const char* kPublicPrefix = "Public_Task_";

  // An empty factory restores the game's own list.
  static void SetTaskFactory(TaskFactory factory);

  // Lifecycle: the game manager calls these.
  void OnStart();
  void OnStop() { isRunning = false; }
  void Update();
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  // Game events.
  void OnGameStart();
  void OnGameResume();
  void OnGameWin();
  void OnGameFailed();
  void OnWatchVideo();
  void OnRefreshPush();

  // The chains of the game page.
  void ShowAppLaunchNotification();
  void ShowRemainingAppLaunchNotifications(TaskFlowFinished callback);
  void ShowBackToHomeNotification(TaskFlowFinished callback);
  void ShowGameWinNotification(TaskFlowFinished callback);

  // The first task whose class is exactly T, or null.
  template <class T>
  T* GetTaskByType() {
    for (const auto& task : GetAllBasicTasks()) {
      if (typeid(*task) == typeid(T)) return static_cast<T*>(task.get());
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<BasicTask>>& GetAllBasicTasks();
  const std::vector<BaseTask*>& GetAllUserTasks();
  void RefreshUserTasks();
  const std::vector<BaseTask*>& GetSortedUserTasks() const { return sortedUserTasks; }
  int GetCurrentLevel() const;
  float GetDeltaTime() const { return delatTime; }
  bool GetTaskIsAccept(TaskID id) const;
  void SetTaskIsAccept(const BaseTask& task);
  bool GetTaskIsFinished(TaskID id) const;

  // Settings: "Task_<id>_<key>" unless `bRawKey`, and "Public_Task_<key>". A bool is the int 1 or
  // 0.
  bool GetTaskSettingBool(TaskID id, const std::string& key, bool defaultValue, bool bRawKey) const;
  void SetTaskSettingBool(TaskID id, const std::string& key, bool value, bool bRawKey, bool backup);
  int GetTaskSettingInt(TaskID id, const std::string& key, int defaultValue, bool bRawKey) const;
  void SetTaskSettingInt(TaskID id, const std::string& key, int value, bool bRawKey, bool backup);
  std::string GetTaskSettingString(TaskID id, const std::string& key,
                                   const std::string& defaultValue, bool bRawKey) const;
  void SetTaskSettingString(TaskID id, const std::string& key, const std::string& value,
                            bool bRawKey, bool backup);
  std::string GetPublicSettingString(const std::string& key, const std::string& defaultValue) const;
  void SetPublicSettingString(const std::string& key, const std::string& value, bool backup);
  int GetPublicSettingInt(const std::string& key, int defaultValue) const;
  void SetPublicSettingInt(const std::string& key, int value, bool backup);
  static std::string GetPublicSettingRealKey(const std::string& key) { return kPublicPrefix + key; }
  static std::string GetTaskSettingRealKey(TaskID id, const std::string& key, bool bRawKey);

  bool running() const { return isRunning; }
  bool appLaunchChainPending() const { return willShowAppLaunchNotification; }

 private:
  void CheckAndAcceptUserTasks(bool forceRefresh);
  void CheckNewDay();
  void OnUpdateTime();
  void ShowNextAppLaunchNotification();
  void StepRemainingAppLaunch();
  void StepUserTasks(BaseTask::ProcessType type);
  std::vector<BaseTask*> SortedByPriority();
  template <class Hook>
  void ForEachUserTask(Hook hook);

  float timer = 1;
  float delatTime = 0;
  std::vector<std::unique_ptr<BasicTask>> basicTasks;
  bool basicTasksBuilt = false;
  std::vector<BaseTask*> userTasks;
  std::vector<BaseTask*> sortedUserTasks;
  std::vector<BaseTask*> sortedAppLaunchTasks;
  bool userTasksIsInit = false;
  bool isRunning = false;
  size_t taskProcessStep = 0;
  bool willShowAppLaunchNotification = false;
  bool appLaunchIsShowing = false;
  TaskFlowFinished showRemainingAppLaunchFinishedCallback;
  TaskFlowFinished showBackToHomeNotificationFinishedCallback;
  TaskFlowFinished showGameWinNotificationFinishedCallback;
};

template <class T>
T* BasicTaskCreator<T>::S() {
  return TasksMgr::S().GetTaskByType<T>();
}
