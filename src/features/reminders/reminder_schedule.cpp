/*
 * Sets and cancels reminders through the bridge while NyPush keeps a record under the same id.
 * RotatingSeries applies this to a run of ids: CheckRetain moves the stored text index past the
 * reminders shown, and ScheduleFrom starts the next run there.
 */
#include "features/reminders/reminder_schedule.h"

#include "features/tasks/base_task.h"
#include "framework/loc.h"
#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"
#include "platform/services/ny_push.h"

namespace reminders {

double NowUnix() { return Utils::ConvertToUnixTimestamp(engine::Clock::Now()); }

engine::LocalTime LocalNow() {
  return std::chrono::floor<std::chrono::seconds>(engine::Clock::LocalNow());
}

engine::LocalTime At(engine::LocalTime time, std::chrono::minutes timeOfDay) {
  return engine::LocalTime(engine::DayOf(time)) + timeOfDay;
}

std::string TextOf(const std::string& term) { return NyPush::FormatPushStr(Loc::Get(term)); }

void Schedule(int id, engine::LocalTime time, const std::string& text) {
  const double at = Utils::ConvertToUnixTimestamp(time);
  NyPush::S()->SetAwakenPushTime(id, at);
  // The record holds the absolute time, but the bridge takes whole seconds from now; a time
  // already past gives a negative delay.
  KVJni::SetNotification(text, "", static_cast<int>(at - NowUnix()), id);
}

void Cancel(int id) {
  KVJni::CancelNotification(id);
  NyPush::S()->CancelAwakenPush(id);
}

int RotationIndex(int stored, int count) { return stored >= 0 && stored < count ? stored : 0; }

void RotatingSeries::CancelAll() const {
  for (int n = 0; n < count; ++n) Cancel(IdOf(n));
}

void RotatingSeries::ScheduleFrom(engine::LocalTime start, const BaseTask& owner) const {
  int index = RotationIndex(owner.GetSettingInt(indexKey, 0), count);
  for (int n = 0; n < count; ++n) {
    // Texts are numbered from 1. With a stored index of 3 and a count of 5, the order is 4, 5, 1,
    // 2, 3.
    Schedule(IdOf(n), start + spacing * n, TextOf(textPrefix + std::to_string(index + 1)));
    index = (index + 1) % count;
  }
}

void RotatingSeries::CheckRetain(double now, const BaseTask& owner) const {
  int delivered = 0;
  for (int n = 0; n < count; ++n) {
    if (NyPush::S()->CheckRetain(IdOf(n), noticeType, now)) ++delivered;
  }
  if (delivered == 0) return;
  const int index = RotationIndex(owner.GetSettingInt(indexKey, 0), count) + delivered;
  // The remainder wraps the index: stored 4 plus 2 shown is 6, which becomes 1 for a count of 5.
  owner.SetSettingInt(indexKey, index % count, false, false);
}

}  // namespace reminders
