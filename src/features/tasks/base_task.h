#pragma once

#include <functional>
#include <string>

#include "engine/core/named_enum.h"

// The numbers are part of the stored setting keys; 15 was never used.
NAMED_ENUM(TaskID, GameAward = 0, UpdateChecker = 1, UpdateBonus = 2, RetainBonus = 3,
           DailySign = 4, DailyGoals = 5, DailyChallenge = 6, DailyChallengeV2 = 7, StarChest = 8,
           Rate = 9, Backup = 10, LanguageSetting = 11, IdlePush = 12, NoonPush = 13,
           NightPush = 14, Guide = 16, DailyWinChest = 17, GuideSuit = 18);

// The order of the launch and back-to-home chains: higher first. A task without one has 0.
enum class TaskAppLaunchPriority {
  None = 0,
  DailyChallenge = 301,
  Guide = 401,
  DailySign = 601,
  DailyGoals = 701,
  StarChest = 801,
  RetainBonus = 901,
  UpdateBonus = 1001,
  LanguageSetting = 1101,
  GameAward = 1201,
};

// One feature of the meta-game. The task manager accepts it once the player's level reaches
// `taskMinLevel` and from then on tells it of the app's life and of every deal.
class BaseTask {
 public:
  // A task calls it when the screen that a chain asked it for has gone.
  using TaskProcessFinishedCallback = std::function<void()>;
  enum class ProcessType { AppLaunch, BackToHomeNotification, GameWin };

  virtual ~BaseTask() = default;

  virtual void OnVersionUpgrade(const std::string& /*oldVersion*/) {}
  virtual bool hasAppLaunchNotificationUI() { return false; }
  virtual bool hasBackToHomeNotificationUI() { return false; }
  virtual bool hasGameWinNotificationUI() { return false; }
  virtual void OnAccept() {}
  virtual void OnStart() {}
  virtual void OnEnterBackground() {}
  virtual void OnEnterForeground() {}
  virtual void OnApplicationQuit() {}
  virtual void OnGameStart() {}
  virtual void OnGameResume() {}
  virtual void OnGameWin() {}
  virtual void OnGameFailed() {}
  virtual void OnWatchVideo() {}
  // Every tick, for a task with `isCountDown`.
  virtual void OnUpdateTime() {}
  virtual void OnNewDay() {}
  virtual void OnRefreshPush() {}
  // A task that answers true to the matching question opens its screen here and calls the
  // callback once it has gone; the chain waits until then.
  virtual void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback);
  virtual void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback);
  virtual void ShowGameWinNotificationUI(TaskProcessFinishedCallback callback);

  // The task's own settings, under "Task_<id>_<setting>" unless `bRawKey`.
  bool GetSettingBool(const std::string& setting, bool defaultValue, bool bRawKey = false) const;
  void SetSettingBool(const std::string& setting, bool value, bool bRawKey = false,
                      bool backup = true) const;
  int GetSettingInt(const std::string& setting, int defaultValue, bool bRawKey = false) const;
  void SetSettingInt(const std::string& setting, int value, bool bRawKey = false,
                     bool backup = true) const;
  std::string GetSettingString(const std::string& setting, const std::string& defaultValue,
                               bool bRawKey = false) const;
  void SetSettingString(const std::string& setting, const std::string& value, bool bRawKey = false,
                        bool backup = true) const;

  TaskID taskId = TaskID::GameAward;
  std::string taskName;
  int taskMinLevel = 1;
  TaskAppLaunchPriority taskAppLaunchPriority = TaskAppLaunchPriority::None;
  // While set, the launch chains pass the task over and keep it for later.
  bool isAppLaunchNotificationWaitingForLoad = false;
  bool isAppLaunchForceToShow = false;
  bool isRepeat = false;
  bool isCountDown = false;
  TaskProcessFinishedCallback showAppLaunchNotificationUICallback;
  TaskProcessFinishedCallback showBackToHomeNotificationUICallback;
  TaskProcessFinishedCallback showGameWinNotificationUICallback;
};

// The element type of the task manager's fixed list.
class BasicTask : public BaseTask {};

// The direct base of every concrete task: `class TaskRate : public BasicTaskCreator<TaskRate>`.
template <class T>
class BasicTaskCreator : public BasicTask {
 public:
  // The task of the manager's present list, or null.
  static T* S();
};
