/*
 * Keeps the evening notifications in step with the player's state: while system push is on, each
 * trip to the background, quit or refresh cancels what was queued and queues it anew from the
 * current time. On start and on return to the foreground it only runs the retain checks, over the
 * same ids. One goals reminder and a 30-evening series share the work, and the first decides which
 * evening the second begins.
 */
#include "features/reminders/task_night_push.h"

#include "features/daily_goals/task_daily_goals.h"
#include "features/reminders/reminder_schedule.h"
#include "platform/services/ny_push.h"

namespace {

using namespace reminders;

constexpr char kNightPushStrIndex[] = "NightPushStrIndex";
constexpr auto kDailyTaskTime = 19h + 35min;
constexpr auto kNightTime = 19h + 50min;
constexpr int kAllGoals = 3;

const RotatingSeries& Nights() {
  static const RotatingSeries nights{TaskNightPush::kNormalNightPushId,
                                     TaskNightPush::kNightCount,
                                     std::chrono::days(1),
                                     "DailyNightPush",
                                     kNightPushStrIndex,
                                     ZVSta::NoticeType::NormalNight};
  return nights;
}

}  // namespace

TaskNightPush::TaskNightPush() {
  taskId = TaskID::NightPush;
  taskName = "NightPush";
}

engine::LocalTime TaskNightPush::GetDailyTaskPushTime(engine::LocalTime now) {
  return At(now, kDailyTaskTime);
}

engine::LocalTime TaskNightPush::GetNormalNightStartPushTime(engine::LocalTime now,
                                                             bool forceFromNextDay) {
  engine::LocalTime start = At(now, kNightTime);
  if (forceFromNextDay) start += std::chrono::days(1);
  // Covers a 19:50 already gone: at 20:00 the series starts tomorrow. After a forced day the start
  // is already ahead of now, so a day is never added twice.
  if (start <= now) start += std::chrono::days(1);
  return start;
}

void TaskNightPush::UpdatePush() {
  NyPush& push = *NyPush::S();
  if (!push.GetSystemPushIsOpen()) return;
  // Cancelled before the player's own switches are read, so turning one off also removes reminders
  // queued earlier.
  Cancel(kDailyTaskPushId);
  Nights().CancelAll();

  const engine::LocalTime now = LocalNow();
  bool forceFromNextDay = false;
  if (push.basePushIsOpen() && push.rewardPushIsOpen()) {
    const TaskDailyGoals* goals = TaskDailyGoals::S();
    const int claimed = goals ? goals->finishedAndClaimedCount() : 0;
    const engine::LocalTime goalsTime = GetDailyTaskPushTime(now);
    // Half-done goals are worth an evening nudge, unless the evening has already come.
    if (claimed != 0 && claimed != kAllGoals && goalsTime > now) {
      Schedule(kDailyTaskPushId, goalsTime, TextOf("DailyTaskPush"));
      // Today's 19:35 reminder is enough for one evening, so the 19:50 series starts tomorrow.
      forceFromNextDay = true;
    }
  }
  if (!push.basePushIsOpen() || !push.commonPushIsOpen()) return;
  Nights().ScheduleFrom(GetNormalNightStartPushTime(now, forceFromNextDay), *this);
}

void TaskNightPush::CheckRetain() {
  const double now = NowUnix();
  NyPush::S()->CheckRetain(kDailyTaskPushId, ZVSta::NoticeType::DailyTask, now);
  Nights().CheckRetain(now, *this);
}
