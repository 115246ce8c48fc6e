/*
 * Queues the noon notifications at 12:35: one for tomorrow that quotes today's wins, and a weekly
 * series on Saturdays. UpdatePush clears both and builds them again from the current time, while
 * CheckRetain handles the notices on start and return. The two meet in a saved flag: once
 * CheckRetain reports on the next-day notice, UpdatePush stops queuing it.
 */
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

const RotatingSeries& Saturdays() {
  static const RotatingSeries saturdays{TaskNoonPush::kSaturdayNoonPushId,
                                        TaskNoonPush::kWeekCount,
                                        std::chrono::days(7),
                                        "SatNoonPush",
                                        kSatNoonPushStrIndex,
                                        ZVSta::NoticeType::SaturdayNoon};
  return saturdays;
}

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
  // A Friday gives 1 day and a Saturday 7, so on a Saturday the series starts next week even
  // before 12:35.
  const int days = weekday == kSaturday ? 7 : kSaturday - weekday;
  engine::LocalTime start = At(now, kNoon) + std::chrono::days(days);
  if (bForceFromNextWeek) start += std::chrono::days(7);
  return start;
}

void TaskNoonPush::UpdatePush() {
  NyPush& push = *NyPush::S();
  if (!push.GetSystemPushIsOpen()) return;
  Cancel(kNextDayNoonPushId);
  Saturdays().CancelAll();
  if (!push.basePushIsOpen() || !push.commonPushIsOpen()) return;

  const engine::LocalTime now = LocalNow();
  const int winsToday = DataMgr::S().player().dailyWinCount();
  bool nextDayScheduled = false;
  if (GetSettingInt(kNextNoonIsPushed, 0) != 1 && winsToday > 0) {
    // The notice is read tomorrow, so today's win count goes in as yesterday's rounds.
    const std::string text =
        engine::ReplaceAll(TextOf("NextNoonPush"), "#YesterdayRounds#", std::to_string(winsToday));
    Schedule(kNextDayNoonPushId, GetNextDayNoonPushTime(now), text);
    nextDayScheduled = true;
  }
  // On a Friday, tomorrow's notice lands on Saturday at 12:35, the very time of the first weekly
  // one. The series then starts 1 + 7 = 8 days ahead, so the two don't coincide.
  const bool fromNextWeek = engine::FieldsOf(now).weekday == kFriday && nextDayScheduled;
  Saturdays().ScheduleFrom(GetSaturdayNoonStartPushTime(now, fromNextWeek), *this);
}

void TaskNoonPush::CheckRetain() {
  const double now = NowUnix();
  if (NyPush::S()->CheckRetain(kNextDayNoonPushId, ZVSta::NoticeType::NextDayNoon, now)) {
    SetSettingInt(kNextNoonIsPushed, 1, false, false);
  }
  Saturdays().CheckRetain(now, *this);
}
