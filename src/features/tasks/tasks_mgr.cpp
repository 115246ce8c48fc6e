/*
 * Keeps the list of tasks, works out which of them are active, and passes the app's events, the
 * game's events and a tick of about a second on to those. OnStart has to come first, since it
 * builds the lists and lets Update run. basicTasks owns the task objects, while userTasks and the
 * two sorted lists hold bare pointers into it. Acceptance, the version and the day mark live in
 * PlayerPrefsMgr and so outlast the objects. The chains show one screen at a time: each screen
 * gets a callback that resumes the walk where it stopped.
 */
#include "features/tasks/tasks_mgr.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/time.h"
#include "features/tasks/task_list.h"
#include "framework/defines/common_data_mgr.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "framework/utils.h"

namespace {

constexpr char kLastVersionKey[] = "LastVersion";
constexpr char kPreDayKey[] = "PreDay";
constexpr float kTickSeconds = 1;

// Read only when GetAllBasicTasks builds the list, so a factory set after that takes effect at the
// next OnStart. While it is empty, MakeTaskList is used.
engine::PerRun<TasksMgr::TaskFactory> s_factory;

// Unix seconds (UTC) of the local midnight that began the day of `time`.
double MidnightOf(engine::LocalTime time) {
  const engine::LocalTime midnight = engine::DayOf(time);
  return Utils::ConvertToUnixTimestamp(midnight);
}

}  // namespace

void TasksMgr::SetTaskFactory(TaskFactory factory) { *s_factory = std::move(factory); }

void TasksMgr::OnStart() {
  // A full timer makes the first Update tick at once: with a frame of 0.02 s, 1 + 0.02 passes the
  // limit and delatTime becomes 1.02.
  timer = kTickSeconds;
  delatTime = 0;
  // Destroys the tasks of the previous run, so a pointer got earlier from GetTaskByType or the
  // user lists must not be kept across OnStart.
  basicTasks.clear();
  basicTasksBuilt = false;
  userTasks.clear();
  sortedUserTasks.clear();
  sortedAppLaunchTasks.clear();
  userTasksIsInit = false;
  isRunning = false;
  willShowAppLaunchNotification = false;
  appLaunchIsShowing = false;
  taskProcessStep = 0;
  showRemainingAppLaunchFinishedCallback = nullptr;
  showBackToHomeNotificationFinishedCallback = nullptr;

  std::string storedVersion = GetPublicSettingString(kLastVersionKey, "");
  // Without a stored version the current one is stored and then compared with itself, so a first
  // run gets no OnVersionUpgrade.
  if (storedVersion.empty()) {
    storedVersion = kVersion;
    SetPublicSettingString(kLastVersionKey, storedVersion, true);
  }
  const bool isOlder = Utils::ConvertVersionStringToNumber(storedVersion) <
                       Utils::ConvertVersionStringToNumber(kVersion);

  // The refresh is forced because the user list must be rebuilt from the new objects even when no
  // task is newly accepted. It comes before the hooks below, which walk that list.
  CheckAndAcceptUserTasks(true);
  // Tasks hear of the upgrade, with the old version, before their OnStart. The new version is
  // stored after the walk, so the next start no longer counts as an upgrade.
  if (isOlder) {
    ForEachUserTask([&](BaseTask& task) { task.OnVersionUpgrade(storedVersion); });
    SetPublicSettingString(kLastVersionKey, kVersion, true);
  }
  ForEachUserTask([](BaseTask& task) { task.OnStart(); });
  CheckNewDay();
  isRunning = true;
}

void TasksMgr::Update() {
  // Only the tick depends on isRunning; the pause, quit and game event methods reach the tasks
  // after OnStop too.
  if (!isRunning) return;
  timer += engine::Time::Delta();
  if (timer < kTickSeconds) return;
  // The whole time since the last tick goes into delatTime and the timer restarts from zero. At
  // 0.99 s plus a frame of 0.03 s the tasks can read 1.02, so a countdown that subtracts
  // GetDeltaTime loses nothing to the overshoot.
  delatTime = timer;
  timer = 0;
  OnUpdateTime();
}

void TasksMgr::OnUpdateTime() {
  CheckNewDay();
  // Resumes a launch chain that stopped because the tasks left in it were waiting for a load.
  // While a screen is up nothing is done here, as its callback carries the chain on.
  if (willShowAppLaunchNotification && !appLaunchIsShowing) ShowNextAppLaunchNotification();
  ForEachUserTask([](BaseTask& task) {
    if (task.isCountDown) task.OnUpdateTime();
  });
}

void TasksMgr::OnApplicationPause(bool paused) {
  if (paused) {
    ForEachUserTask([](BaseTask& task) { task.OnEnterBackground(); });
  } else {
    ForEachUserTask([](BaseTask& task) { task.OnEnterForeground(); });
  }
}

void TasksMgr::OnApplicationQuit() {
  ForEachUserTask([](BaseTask& task) { task.OnApplicationQuit(); });
}

void TasksMgr::OnGameStart() {
  ForEachUserTask([](BaseTask& task) { task.OnGameStart(); });
}

void TasksMgr::OnGameResume() {
  ForEachUserTask([](BaseTask& task) { task.OnGameResume(); });
}

void TasksMgr::OnGameWin() {
  // Runs before the walk, so a task accepted on this win also gets this OnGameWin.
  CheckAndAcceptUserTasks(false);
  ForEachUserTask([](BaseTask& task) { task.OnGameWin(); });
}

void TasksMgr::OnGameFailed() {
  ForEachUserTask([](BaseTask& task) { task.OnGameFailed(); });
}

void TasksMgr::OnWatchVideo() {
  ForEachUserTask([](BaseTask& task) { task.OnWatchVideo(); });
}

void TasksMgr::OnRefreshPush() {
  ForEachUserTask([](BaseTask& task) { task.OnRefreshPush(); });
}

// A hook may make the manager rebuild its lists, so the walk goes over a copy.
template <class Hook>
void TasksMgr::ForEachUserTask(Hook hook) {
  const std::vector<BaseTask*> tasks = GetAllUserTasks();
  for (BaseTask* task : tasks) hook(*task);
}

// Acceptance and lookup.

const std::vector<std::unique_ptr<BasicTask>>& TasksMgr::GetAllBasicTasks() {
  // A flag of its own, not a test for an empty vector, keeps a factory that returns no tasks from
  // being called again and again.
  if (!basicTasksBuilt) {
    basicTasks = *s_factory ? (*s_factory)() : MakeTaskList();
    basicTasksBuilt = true;
  }
  return basicTasks;
}

// Filters the fixed list down to tasks that are accepted and not finished, in the same order, and
// caches the result. A task that finishes therefore stays in the list until RefreshUserTasks. The
// reference is to the cache itself, which a refresh rewrites in place.
const std::vector<BaseTask*>& TasksMgr::GetAllUserTasks() {
  if (userTasksIsInit) return userTasks;
  userTasksIsInit = true;
  userTasks.clear();
  for (const auto& task : GetAllBasicTasks()) {
    if (GetTaskIsAccept(task->taskId) && !GetTaskIsFinished(task->taskId)) {
      userTasks.push_back(task.get());
    }
  }
  return userTasks;
}

void TasksMgr::RefreshUserTasks() {
  userTasksIsInit = false;
  GetAllUserTasks();
}

void TasksMgr::CheckAndAcceptUserTasks(bool forceRefresh) {
  const int wins = CommonDataMgr::S().totalWinCount();
  bool accepted = false;
  for (const auto& task : GetAllBasicTasks()) {
    // The level is taken as wins + 1: with 4 wins a task whose taskMinLevel is 5 is accepted, one
    // with 6 is not. The stored flag keeps OnAccept from running again at later checks or starts.
    if (wins + 1 >= task->taskMinLevel && !GetTaskIsAccept(task->taskId)) {
      task->OnAccept();
      SetTaskIsAccept(*task);
      accepted = true;
    }
  }
  if (accepted || forceRefresh) RefreshUserTasks();
}

int TasksMgr::GetCurrentLevel() const {
  return Utils::NextCount(CommonDataMgr::S().totalWinCount());
}

bool TasksMgr::GetTaskIsAccept(TaskID id) const {
  return GetTaskSettingBool(id, "IsAccept", false, false);
}

void TasksMgr::SetTaskIsAccept(const BaseTask& task) {
  SetTaskSettingBool(task.taskId, "IsAccept", true, false, true);
}

bool TasksMgr::GetTaskIsFinished(TaskID id) const {
  // This key holds NameOf(id), where GetTaskSettingRealKey puts the number of the id. A value
  // written under the key "IsFinished" through the task setters without bRawKey goes to another
  // key.
  return PlayerPrefsMgr::GetInt(fmt::format("{}{}_IsFinished", kTaskPrefix, NameOf(id))) > 0;
}

// The day mark holds the local midnight of the last day seen, as UTC Unix seconds.
void TasksMgr::CheckNewDay() {
  const double today = MidnightOf(engine::Clock::LocalNow());
  const double stored = GetPublicSettingInt(kPreDayKey, 0);
  // The test is for a difference, not for a later day, so a clock set back to an earlier day also
  // brings OnNewDay. With no mark stored the 0 differs from today, so a first run gets it as well.
  if (stored == today) return;
  ForEachUserTask([](BaseTask& task) { task.OnNewDay(); });
  SetPublicSettingInt(kPreDayKey, static_cast<int>(today), true);
}

// Settings.

std::string TasksMgr::GetTaskSettingRealKey(TaskID id, const std::string& key, bool bRawKey) {
  return bRawKey ? key : fmt::format("{}{}_{}", kTaskPrefix, static_cast<int>(id), key);
}

bool TasksMgr::GetTaskSettingBool(TaskID id, const std::string& key, bool defaultValue,
                                  bool bRawKey) const {
  const std::string realKey = GetTaskSettingRealKey(id, key, bRawKey);
  // The default stands only for a missing key. A stored value counts as true only when it is
  // exactly 1, so a stored 0 gives false even if the default is true.
  if (!PlayerPrefsMgr::HasKey(realKey)) return defaultValue;
  return PlayerPrefsMgr::GetInt(realKey) == 1;
}

void TasksMgr::SetTaskSettingBool(TaskID id, const std::string& key, bool value, bool bRawKey,
                                  bool backup) {
  SetTaskSettingInt(id, key, value ? 1 : 0, bRawKey, backup);
}

int TasksMgr::GetTaskSettingInt(TaskID id, const std::string& key, int defaultValue,
                                bool bRawKey) const {
  return PlayerPrefsMgr::GetInt(GetTaskSettingRealKey(id, key, bRawKey), defaultValue);
}

void TasksMgr::SetTaskSettingInt(TaskID id, const std::string& key, int value, bool bRawKey,
                                 bool backup) {
  PlayerPrefsMgr::SetInt(GetTaskSettingRealKey(id, key, bRawKey), value, backup);
  PlayerPrefsMgr::Save(false);
}

std::string TasksMgr::GetTaskSettingString(TaskID id, const std::string& key,
                                           const std::string& defaultValue, bool bRawKey) const {
  return PlayerPrefsMgr::GetString(GetTaskSettingRealKey(id, key, bRawKey), defaultValue);
}

void TasksMgr::SetTaskSettingString(TaskID id, const std::string& key, const std::string& value,
                                    bool bRawKey, bool backup) {
  PlayerPrefsMgr::SetString(GetTaskSettingRealKey(id, key, bRawKey), value, backup);
  PlayerPrefsMgr::Save(false);
}

std::string TasksMgr::GetPublicSettingString(const std::string& key,
                                             const std::string& defaultValue) const {
  return PlayerPrefsMgr::GetString(GetPublicSettingRealKey(key), defaultValue);
}

void TasksMgr::SetPublicSettingString(const std::string& key, const std::string& value,
                                      bool backup) {
  PlayerPrefsMgr::SetString(GetPublicSettingRealKey(key), value, backup);
  PlayerPrefsMgr::Save(false);
}

int TasksMgr::GetPublicSettingInt(const std::string& key, int defaultValue) const {
  return PlayerPrefsMgr::GetInt(GetPublicSettingRealKey(key), defaultValue);
}

void TasksMgr::SetPublicSettingInt(const std::string& key, int value, bool backup) {
  PlayerPrefsMgr::SetInt(GetPublicSettingRealKey(key), value, backup);
  PlayerPrefsMgr::Save(false);
}

// Chains.

std::vector<BaseTask*> TasksMgr::SortedByPriority() {
  // Sorts a copy, highest priority first, and leaves the cached list in its own order. The sort is
  // stable, so tasks of equal priority keep the order of the fixed list.
  std::vector<BaseTask*> sorted = GetAllUserTasks();
  std::stable_sort(sorted.begin(), sorted.end(), [](const BaseTask* a, const BaseTask* b) {
    return a->taskAppLaunchPriority > b->taskAppLaunchPriority;
  });
  return sorted;
}

void TasksMgr::ShowAppLaunchNotification() {
  sortedAppLaunchTasks = SortedByPriority();
  if (sortedAppLaunchTasks.empty()) return;
  willShowAppLaunchNotification = true;
  ShowNextAppLaunchNotification();
}

// Walks the queue from its front each time. Take A waiting, B without a screen and C with one: A
// is stepped over, B is erased and C is shown but stays queued. When C's callback comes, C is
// erased if it no longer has a screen, and A is left for the ticks to retry. A task must therefore
// stop reporting its screen once shown, or it is shown again.
void TasksMgr::ShowNextAppLaunchNotification() {
  if (sortedAppLaunchTasks.empty() || !willShowAppLaunchNotification) return;
  appLaunchIsShowing = false;
  for (auto it = sortedAppLaunchTasks.begin(); it != sortedAppLaunchTasks.end();) {
    BaseTask& task = **it;
    if (task.isAppLaunchNotificationWaitingForLoad) {
      ++it;
    } else if (!task.hasAppLaunchNotificationUI()) {
      it = sortedAppLaunchTasks.erase(it);
    } else {
      // Set before the call, because a task may run its callback at once and that clears the flag.
      // The return after the call matters too: the callback can erase from the queue, which makes
      // the iterator invalid.
      appLaunchIsShowing = true;
      task.ShowAppLaunchNotificationUI([this] {
        appLaunchIsShowing = false;
        ShowNextAppLaunchNotification();
      });
      return;
    }
  }
  if (sortedAppLaunchTasks.empty()) willShowAppLaunchNotification = false;
}

void TasksMgr::ShowRemainingAppLaunchNotifications(TaskFlowFinished callback) {
  taskProcessStep = 0;
  // With nothing queued the callback is called directly, so it must hold a function.
  if (sortedAppLaunchTasks.empty()) {
    callback();
    return;
  }
  showRemainingAppLaunchFinishedCallback = std::move(callback);
  StepRemainingAppLaunch();
}

void TasksMgr::StepRemainingAppLaunch() {
  while (taskProcessStep < sortedAppLaunchTasks.size()) {
    BaseTask& task = *sortedAppLaunchTasks[taskProcessStep];
    if (task.hasAppLaunchNotificationUI() && !task.isAppLaunchNotificationWaitingForLoad) {
      // Erased before the screen opens, so the index already points to the next task when the
      // callback resumes. With A waiting and B and C ready, B goes at index 1, then C at index 1,
      // and A stays queued when the chain ends. The task reference outlives the erase because the
      // queue holds only pointers.
      sortedAppLaunchTasks.erase(sortedAppLaunchTasks.begin() +
                                 static_cast<std::ptrdiff_t>(taskProcessStep));
      task.ShowAppLaunchNotificationUI([this] { StepRemainingAppLaunch(); });
      return;
    }
    ++taskProcessStep;
  }
  engine::RunOnce(showRemainingAppLaunchFinishedCallback);
}

void TasksMgr::ShowBackToHomeNotification(TaskFlowFinished callback) {
  showBackToHomeNotificationFinishedCallback = std::move(callback);
  // The three callback-driven chains share this index, and this one and the game-win chain also
  // share sortedUserTasks, so one must finish before another starts.
  taskProcessStep = 0;
  sortedUserTasks = SortedByPriority();
  StepUserTasks(BaseTask::ProcessType::BackToHomeNotification);
}

void TasksMgr::ShowGameWinNotification(TaskFlowFinished callback) {
  showGameWinNotificationFinishedCallback = std::move(callback);
  taskProcessStep = 0;
  sortedUserTasks = GetAllUserTasks();
  std::stable_sort(sortedUserTasks.begin(), sortedUserTasks.end(),
                   [](const BaseTask* a, const BaseTask* b) { return a->taskId < b->taskId; });
  StepUserTasks(BaseTask::ProcessType::GameWin);
}

// The back-to-home and game-win chains ask each task once, in the order of sortedUserTasks.
void TasksMgr::StepUserTasks(BaseTask::ProcessType type) {
  const bool isGameWin = type == BaseTask::ProcessType::GameWin;
  while (taskProcessStep < sortedUserTasks.size()) {
    // The index moves on before the screen opens, so the callback continues with the next task,
    // even when it runs inside the call. Whether a task has a screen is asked only at its turn,
    // after the earlier screens have closed.
    BaseTask& task = *sortedUserTasks[taskProcessStep++];
    const bool shows =
        isGameWin ? task.hasGameWinNotificationUI() : task.hasBackToHomeNotificationUI();
    if (!shows) continue;
    auto next = [this, type] { StepUserTasks(type); };
    if (isGameWin) {
      task.ShowGameWinNotificationUI(next);
    } else {
      task.ShowBackToHomeNotificationUI(next);
    }
    return;
  }
  engine::RunOnce(isGameWin ? showGameWinNotificationFinishedCallback
                            : showBackToHomeNotificationFinishedCallback);
}
