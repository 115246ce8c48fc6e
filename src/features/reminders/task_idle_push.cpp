/*
 * Arms one reminder when the player leaves and withdraws it on return. UpdatePush counts pauses
 * and schedules once the count reaches 2; CheckRetain and then CancelPush run on start and on
 * return. The pause time, pause count, appear time and text index in the task's settings link the
 * two halves, and CancelPush uses them to decide whether a cycle has ended.
 */
#include "features/reminders/task_idle_push.h"

#include "features/reminders/reminder_schedule.h"
#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"
#include "platform/services/ny_push.h"

namespace {

using namespace reminders;

constexpr char kPauseTimes[] = "PauseTimes";
constexpr char kPauseTimeStamp[] = "PauseTimeStamp";
constexpr char kPushAppearTime[] = "PushAppearTime";
constexpr char kPushStrIndex[] = "PushStrIndex";

// Pauses closer together than this count as one, such as a background followed at once by a quit.
constexpr double kSameBackgroundSeconds = 2;
constexpr auto kAfterLeaving = 180s;
constexpr double kLongAwaySeconds = 21600;
// A return up to one second before the planned time still counts as after the reminder.
constexpr double kEarlyReturnSeconds = -1;
constexpr auto kDayStart = 8h + 5min;
constexpr auto kDayEnd = 20h + 5min;

bool RemindersAllowed() {
  const NyPush& push = *NyPush::S();
  return push.basePushIsOpen() && push.commonPushIsOpen();
}

}  // namespace

TaskIdlePush::TaskIdlePush() {
  taskId = TaskID::IdlePush;
  taskName = "IdlePush";
}

engine::LocalTime TaskIdlePush::ConvertToSafeDateTime(engine::LocalTime dateTime) {
  const auto sinceMidnight = dateTime - engine::LocalTime(engine::DayOf(dateTime));
  // Whole minutes are compared, so 20:05:59 is still allowed and 20:06:00 moves to 08:05 the next
  // day.
  const auto minutes = std::chrono::floor<std::chrono::minutes>(sinceMidnight);
  if (minutes < kDayStart) return At(dateTime, kDayStart);
  if (minutes > kDayEnd) return At(dateTime + std::chrono::days(1), kDayStart);
  return dateTime;
}

const char* TaskIdlePush::GetPushStr() {
  const int stored = GetSettingInt(kPushStrIndex, 0);
  const int index = RotationIndex(stored, static_cast<int>(kPushStrs.size()));
  // An index outside 0 to 4 becomes 0 and is stored back, so that startOver goes on from the index
  // in use.
  if (index != stored) SetSettingInt(kPushStrIndex, index, false, false);
  return kPushStrs[index];
}

void TaskIdlePush::UpdatePush() {
  if (!NyPush::S()->GetSystemPushIsOpen() || !RemindersAllowed()) return;
  const double now = NowUnix();
  if (now - GetSettingInt(kPauseTimeStamp, 0) < kSameBackgroundSeconds) return;
  SetSettingInt(kPauseTimeStamp, static_cast<int>(now), false, false);
  // A count of 1, also the default, lets this pause reach 2 and arm the reminder; a count of 0
  // makes it wait for one more pause.
  const int pauses = Utils::NextCount(GetSettingInt(kPauseTimes, 1));
  SetSettingInt(kPauseTimes, pauses, false, false);
  if (pauses < 2) return;
  // Leaving at 20:04 gives 20:07, which is too late, so the reminder moves to 08:05 the next day.
  const engine::LocalTime time = ConvertToSafeDateTime(LocalNow() + kAfterLeaving);
  SetSettingInt(kPushAppearTime, static_cast<int>(Utils::ConvertToUnixTimestamp(time)), false,
                false);
  Schedule(pushId, time, TextOf(GetPushStr()));
}

void TaskIdlePush::OnEnterBackground() {
  if (!KVJni::IsPausedByApp()) UpdatePush();
}

void TaskIdlePush::OnStart() {
  // The check comes first because CancelPush withdraws the record kept under the same id.
  CheckRetain();
  CancelPush();
}

void TaskIdlePush::OnEnterForeground() {
  if (KVJni::IsPausedByApp()) return;
  CheckRetain();
  CancelPush();
}

void TaskIdlePush::CheckRetain() {
  NyPush::S()->CheckRetain(pushId, ZVSta::NoticeType::Wakeup, NowUnix());
}

void TaskIdlePush::CancelPush() {
  // Done before the early return below, so even a very short absence drops the pending reminder.
  Cancel(pushId);
  const double now = NowUnix();
  const int pausedAt = GetSettingInt(kPauseTimeStamp, 0);
  if (now - pausedAt < kSameBackgroundSeconds) return;
  // A new cycle: the reminder is scheduled again from the first background on.
  const auto startOver = [this](int pauses) {
    SetSettingInt(kPushAppearTime, 0, false, false);
    SetSettingInt(kPauseTimes, pauses, false, false);
    SetSettingInt(kPushStrIndex, Utils::NextCount(GetSettingInt(kPushStrIndex, 0)), false, false);
  };
  if (const int appearAt = GetSettingInt(kPushAppearTime, 0); appearAt != 0) {
    const double sinceReminder = now - appearAt;
    if (sinceReminder >= kEarlyReturnSeconds && sinceReminder < kLongAwaySeconds &&
        GetSettingInt(kPauseTimes, 1) >= 2) {
      // Back within six hours of a reminder: the count of 0 leaves the next pause without one.
      startOver(0);
    } else if (sinceReminder >= kLongAwaySeconds) {
      // Back later than that: the count of 1 lets the next pause arm a reminder.
      startOver(1);
    }
  }
  // Read again: a cycle that has just ended is looked at as one without a reminder.
  if (GetSettingInt(kPushAppearTime, 0) == 0 && pausedAt != 0 &&
      now - pausedAt >= kLongAwaySeconds) {
    // Leaving at 12:00 and returning at 18:01 gets here: the 12:03 reminder is under six hours
    // old, so the count became 0 above, and this raises it to 1.
    startOver(1);
  }
}

void TaskIdlePush::OnRefreshPush() {
  // This only cancels; switching reminders on again arms nothing until a later UpdatePush.
  if (!RemindersAllowed()) Cancel(pushId);
}
