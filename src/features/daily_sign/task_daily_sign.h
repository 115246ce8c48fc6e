#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "features/tasks/tasks_mgr.h"

// Coins once a day along a seven-day streak: a missed day starts it over, and after day 7 comes
// day 1 again. Each day's coins can be taken plainly or five-fold after a video.
class TaskDailySign : public BasicTaskCreator<TaskDailySign> {
 public:
  static constexpr int kStreakDays = 7;
  static constexpr int kPushId = 11300;
  static constexpr int kWinsBeforeOffer = 5;

  TaskDailySign();

  void OnStart() override;
  void OnEnterBackground() override { SetDailyBonusPush(true); }
  void OnApplicationQuit() override { SetDailyBonusPush(true); }
  void OnRefreshPush() override { SetDailyBonusPush(true); }
  void OnEnterForeground() override { CheckRetain(); }
  void OnNewDay() override;
  bool hasAppLaunchNotificationUI() override;
  bool hasBackToHomeNotificationUI() override;
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;
  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) override;

  // 1 to 7, or 0 when the clock has gone back before the last sign-in; resets a broken streak.
  int GetCurrentSignedDay();
  bool GetTodayIsSigned() const;
  void SetTodayIsSigned(int day);
  int GetDailyAwardDay() const;
  void SetDailyAwardDay(int day);
  int GetDailyAwardMultiple(int day);
  // -1 clears the whole list.
  void SetDailyAwardMultiple(int multiple, int day);
  void ClearDailySignMultipleList();
  bool HasVideoFunction() const;
  bool firstVideo() const;
  void SetFirstVideo(bool value);
  std::string pushDateTime();
  void SetPushDateTime(const std::string& value);
  static engine::LocalTime ConvertToSafeDateTime(engine::LocalTime time);
  void SetDailyBonusPush(bool history);
  void CheckRetain();
  static int GetPushIdOfDay(int day) { return day + kPushId; }

 private:
  bool OfferConditions();
  std::optional<engine::LocalDay> SignedDay() const;
  // Seven entries; a damaged list reads as all zeros.
  std::vector<int> MultipleList();
  void ShowDialog(TaskProcessFinishedCallback& slot, TaskProcessFinishedCallback callback);

  std::optional<engine::LocalTime> m_startDateTime;
};
