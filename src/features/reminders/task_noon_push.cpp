#include "features/reminders/task_noon_push.h"

#include "engine/core/strings.h"
#include "features/reminders/reminder_schedule.h"
#include "platform/services/ny_push.h"
#include "profile/data_mgr.h"
#include "profile/player.h"

namespace {

using namespace reminders;

constexpr char kNextNoonIsPushed[] = "NextNoonIsPushed";
constexpr char kSatNoonPushStrIndex[] = "SatNoonPushStrIndex";
constexpr auto kNoon = 12h + 35min;
constexpr int kFriday = 5;
constexpr int kSaturday = 6;

}  // namespace

TaskNoonPush::TaskNoonPush() {
  taskId = TaskID::NoonPush;
  taskName = "NoonPush";
}

engine::LocalTime TaskNoonPush::GetNextDayNoonPushTime(engine::LocalTime now) {
  return At(now + std::chrono::days(1), kNoon);
}

engine::LocalTime TaskNoonPush::GetSaturdayNoonStartPushTime(engine::LocalTime now,
                                                             bool bForceFromNextWeek) {
  const int weekday = engine::FieldsOf(now).weekday;
  const int days = weekday == kSaturday ? 7 : kSaturday - weekday;
  engine::LocalTime start = At(now, kNoon) + std::chrono::days(days);
  if (bForceFromNextWeek) start += std::chrono::days(7);
  return start;
}

void TaskNoonPush::UpdatePush() {
  NyPush& push = *NyPush::S();
  if (!push.GetSystemPushIsOpen()) return;
  Cancel(kNextDayNoonPushId);
  for (int week = 0; week < kWeekCount; ++week) Cancel(GetSaturdayNoonPushIdOfWeek(week));
  if (!push.basePushIsOpen() || !push.commonPushIsOpen()) return;

  const engine::LocalTime now = LocalNow();
  const int winsToday = DataMgr::S().player().dailyWinCount();
  bool nextDayScheduled = false;
  if (GetSettingInt(kNextNoonIsPushed, 0) != 1 && winsToday > 0) {
    const std::string text =
        engine::ReplaceAll(TextOf("NextNoonPush"), "#YesterdayRounds#", std::to_string(winsToday));
    Schedule(kNextDayNoonPushId, GetNextDayNoonPushTime(now), text);
    nextDayScheduled = true;
  }
  const bool fromNextWeek = engine::FieldsOf(now).weekday == kFriday && nextDayScheduled;
  const engine::LocalTime start = GetSaturdayNoonStartPushTime(now, fromNextWeek);
  int index = RotationIndex(GetSettingInt(kSatNoonPushStrIndex, 0), kWeekCount);
  for (int week = 0; week < kWeekCount; ++week) {
    Schedule(GetSaturdayNoonPushIdOfWeek(week), start + std::chrono::days(7 * week),
             TextOf("SatNoonPush" + std::to_string(index + 1)));
    index = (index + 1) % kWeekCount;
  }
}

void TaskNoonPush::CheckRetain() {
  NyPush& push = *NyPush::S();
  const double now = NowUnix();
  if (push.CheckRetain(kNextDayNoonPushId, ZVSta::NoticeType::NextDayNoon, now)) {
    SetSettingInt(kNextNoonIsPushed, 1, false, false);
  }
  int delivered = 0;
  for (int week = 0; week < kWeekCount; ++week) {
    if (push.CheckRetain(GetSaturdayNoonPushIdOfWeek(week), ZVSta::NoticeType::SaturdayNoon, now)) {
      ++delivered;
    }
  }
  if (delivered == 0) return;
  const int index = RotationIndex(GetSettingInt(kSatNoonPushStrIndex, 0), kWeekCount) + delivered;
  SetSettingInt(kSatNoonPushStrIndex, index % kWeekCount, false, false);
}
