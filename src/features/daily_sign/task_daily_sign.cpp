/*
 * Keeps the daily streak in the settings and decides when its dialog is offered. Three stored
 * values carry the state: the time of the last sign-in, its day number and a list of the multiples
 * taken. The current day is worked out afresh from the first two against today's local date, and
 * that calculation also writes, as it resets a broken streak. Signing in restarts the reminder's
 * clock; other events only schedule it again from the stored time.
 */
#include "features/daily_sign/task_daily_sign.h"

#include "ads/ad_mgr.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "features/daily_sign/daily_sign_dialog.h"
#include "framework/defines/common_data_mgr.h"
#include "framework/loc.h"
#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"
#include "platform/sdk/zv_sta.h"
#include "platform/services/ny_push.h"

namespace {

using namespace std::chrono;

constexpr char kAwardTime[] = "DailyAwardTime";
constexpr char kAwardDay[] = "DailyAwardDay";
constexpr char kMultipleList[] = "DailyAwardMultipleList";
constexpr char kIsFirst[] = "IsFirst";
constexpr char kPushHistory[] = "NyPush_DailyHistory";
// Needs kStreakDays entries; with any other count MultipleList treats it as damaged.
constexpr char kClearedList[] = "0,0,0,0,0,0,0";
// Differs from 0, 1 and 5, the values a valid list can hold, so a bad day can be told from a real
// entry.
constexpr int kBadDayMultiple = 2;
// Both bounds are inclusive in ConvertToSafeDateTime: 9:04 becomes 9:05 and 21:06 becomes 21:05,
// while 9:05 and 21:05 stay as they are.
constexpr int kEarliestMinute = 9 * 60 + 4;
constexpr int kLatestMinute = 21 * 60 + 6;
constexpr double kSecondsPerDay = 86400;
constexpr double kBackToHomeHoldBack = 120;
constexpr char kSignedDayTag[] = "#SignedDay#";

double NowUnix() { return Utils::ConvertToUnixTimestamp(engine::Clock::Now()); }
engine::LocalDay Today() { return engine::Clock::Today(); }

}  // namespace

TaskDailySign::TaskDailySign() {
  taskId = TaskID::DailySign;
  taskName = "DailySign";
  taskMinLevel = 1;
  taskAppLaunchPriority = TaskAppLaunchPriority::DailySign;
  isAppLaunchForceToShow = true;
  isRepeat = true;
}

void TaskDailySign::OnStart() {
  if (GetSettingString(kMultipleList, "").empty()) ClearDailySignMultipleList();
  CheckRetain();
}

// A new day found while today is already signed (the time zone changed) keeps its multiple, so
// that today's reward is not paid a second time.
void TaskDailySign::OnNewDay() {
  // Starts the hold-back that hasBackToHomeNotificationUI measures.
  m_startDateTime = engine::Clock::LocalNow();
  if (!GetTodayIsSigned()) SetDailyAwardMultiple(0, GetCurrentSignedDay());
  // A button left open over midnight shows the new day's date and streak.
  if (ButtonDailySign* button = ButtonDailySign::S()) button->RefreshDailySignIcon();
}

// The stamp is turned into a day in the present time zone, so travelling can shift the day of an
// old sign-in. A missing or unreadable stamp counts as never signed.
std::optional<engine::LocalDay> TaskDailySign::SignedDay() const {
  const std::optional<int> stamp = engine::ParseInt(GetSettingString(kAwardTime, ""));
  if (!stamp) return std::nullopt;
  return engine::DayOf(engine::Clock::ToLocal(Utils::ConvertFromUnixTimestamp(*stamp)));
}

// Not a plain getter: a reset stores day 0 and clears the multiples. Signed yesterday with d = 3
// gives 4, and with d = 7 it resets and gives 1; signed today, 3 gives 3 and 7 gives 7. On day 1
// the reset repeats with each call until SetTodayIsSigned has run, so a multiple saved before that
// would be wiped by the next call.
int TaskDailySign::GetCurrentSignedDay() {
  const int d = GetDailyAwardDay();
  const std::optional<engine::LocalDay> signedDay = SignedDay();
  const auto reset = [this] {
    SetDailyAwardDay(0);
    return 1;
  };
  if (!signedDay) return reset();
  const engine::LocalDay today = Today();
  if (today > *signedDay + days{1}) return reset();
  if (today == *signedDay + days{1}) return d % kStreakDays == 0 ? reset() : d % kStreakDays + 1;
  if (today == *signedDay) return d >= 1 && d % kStreakDays == 0 ? kStreakDays : d % kStreakDays;
  return 0;
}

bool TaskDailySign::GetTodayIsSigned() const {
  const std::optional<engine::LocalDay> signedDay = SignedDay();
  return signedDay && *signedDay == Today();
}

// The day is stored before the push is set, because the notification text reads it back.
void TaskDailySign::SetTodayIsSigned(int day) {
  SetDailyAwardDay(day);
  SetSettingString(kAwardTime, std::to_string(static_cast<int64_t>(NowUnix())));
  SetDailyBonusPush(false);
}

int TaskDailySign::GetDailyAwardDay() const { return std::max(0, GetSettingInt(kAwardDay, 0)); }

void TaskDailySign::SetDailyAwardDay(int day) {
  SetSettingInt(kAwardDay, day);
  // A new streak must not inherit the multiples of the last one.
  if (day == 0) ClearDailySignMultipleList();
}

std::vector<int> TaskDailySign::MultipleList() {
  std::string stored = GetSettingString(kMultipleList, "");
  if (stored.empty()) {
    ClearDailySignMultipleList();
    stored = kClearedList;
  }
  std::vector<int> list;
  // One bad entry discards the whole list, but the stored string stays until the next write.
  // "1,5,0,0,0,0,0" reads as day 1 plain and day 2 five-fold.
  for (const std::string& entry : engine::Split(stored, ',')) {
    const std::optional<int> value = engine::ParseInt(entry);
    // Only the multiples that a sign-in writes count; anything else is a damaged list.
    if (!value || (*value != 0 && *value != 1 && *value != DailySignDialog::kVideoMultiple)) {
      return std::vector<int>(kStreakDays, 0);
    }
    list.push_back(*value);
  }
  if (list.size() != kStreakDays) return std::vector<int>(kStreakDays, 0);
  return list;
}

int TaskDailySign::GetDailyAwardMultiple(int day) {
  if (day < 1 || day > kStreakDays) {
    engine::LogError("TaskDailySign GetDailyAwardMultiple Error!");
    return kBadDayMultiple;
  }
  const std::vector<int> list = MultipleList();
  const int entry = list[day - 1];
  // A past day of a running streak must have been taken, so a zero there reads as plain. On day 4,
  // a zero for day 2 gives 1, while a zero for day 4 stays 0, not yet taken.
  if (entry == 0 && day < GetCurrentSignedDay()) return 1;
  return entry;
}

// Days outside 1 to 7 are ignored, which covers the 0 that GetCurrentSignedDay gives when the
// clock has gone back. Store only 0, 1 or kVideoMultiple: another value makes the whole list read
// as zeros.
void TaskDailySign::SetDailyAwardMultiple(int multiple, int day) {
  if (multiple == -1) return ClearDailySignMultipleList();
  if (day < 1 || day > kStreakDays) return;
  std::vector<int> list = MultipleList();
  list[day - 1] = multiple;
  SetSettingString(kMultipleList, engine::Join(list, ","));
}

void TaskDailySign::ClearDailySignMultipleList() { SetSettingString(kMultipleList, kClearedList); }

bool TaskDailySign::firstVideo() const { return GetSettingBool(kIsFirst, true); }
void TaskDailySign::SetFirstVideo(bool value) { SetSettingBool(kIsFirst, value); }

bool TaskDailySign::HasVideoFunction() const {
  // The first five-fold reward needs no video, so no ad is asked for until that flag is cleared.
  if (firstVideo()) return false;
  return ADMgr::S().AskForAVideo(AdId::DailySignVideo, false);
}

std::string TaskDailySign::pushDateTime() {
  std::string stored = GetSettingString(kPushHistory, "", true);
  if (stored.empty()) {
    const double safe = Utils::ConvertToUnixTimestamp(
        engine::Clock::ToInstant(ConvertToSafeDateTime(engine::Clock::LocalNow())));
    stored = std::to_string(static_cast<int64_t>(safe));
    // Saved at once, so that later calls count from the same moment instead of a new now.
    SetPushDateTime(stored);
  }
  return stored;
}

void TaskDailySign::SetPushDateTime(const std::string& value) {
  SetSettingString(kPushHistory, value, true, false);
}

engine::LocalTime TaskDailySign::ConvertToSafeDateTime(engine::LocalTime time) {
  const engine::CalendarFields fields = engine::FieldsOf(time);
  const int minute = fields.hour * 60 + fields.minute;
  const engine::LocalTime midnight{engine::DayOf(time)};
  if (minute <= kEarliestMinute) return midnight + hours{9} + minutes{5};
  if (minute >= kLatestMinute) return midnight + hours{21} + minutes{5};
  return time;
}

// With `history` the stored base time is kept; without it, now becomes the base, moved into the
// daytime window. The reminder is due 86400 seconds after the base: signing in at 22:30 stores
// 21:05, which leaves 81300 seconds.
void TaskDailySign::SetDailyBonusPush(bool history) {
  if (!history) {
    SetPushDateTime(std::to_string(static_cast<int64_t>(Utils::ConvertToUnixTimestamp(
        engine::Clock::ToInstant(ConvertToSafeDateTime(engine::Clock::LocalNow()))))));
  }
  const std::string base = pushDateTime();
  NyPush& push = *NyPush::S();
  if (!push.GetSystemPushIsOpen()) return;
  // Cancelling comes before the two switches are checked, so turning either off also removes a
  // reminder already pending.
  KVJni::CancelNotification(kPushId);
  push.CancelAwakenPush(kPushId);
  if (!push.basePushIsOpen() || !push.rewardPushIsOpen()) return;
  const double now = NowUnix();
  const std::optional<int> parsed = engine::ParseInt(base);
  const double due = (parsed ? static_cast<double>(*parsed) : now) + kSecondsPerDay;
  const int seconds = static_cast<int>(due - now);
  // More than a day after the base nothing is scheduled, and the old reminder is already
  // cancelled.
  if (seconds <= 0) return;
  push.SetAwakenPushTime(kPushId, due);
  const int day = GetDailyAwardDay();
  std::string text = NyPush::FormatPushStr(
      Loc::Get(day > 0 && day % kStreakDays == 0 ? "DailySignPush2" : "DailySignPush1"));
  text = engine::ReplaceAll(text, kSignedDayTag, std::to_string(day % kStreakDays));
  KVJni::SetNotification(text, "", seconds, kPushId);
}

void TaskDailySign::CheckRetain() {
  NyPush& push = *NyPush::S();
  for (int id = kPushId; id < kPushId + kStreakDays; ++id) {
    push.CheckRetain(id, ZVSta::NoticeType::DailyReward, NowUnix());
  }
}

bool TaskDailySign::OfferConditions() {
  // The win count is tested first, so the streak is not evaluated, or reset, for a player who has
  // too few wins. Day 0, from a clock set back, gets no offer.
  return CommonDataMgr::S().totalWinCount() >= kWinsBeforeOffer && GetCurrentSignedDay() >= 1 &&
         !GetTodayIsSigned();
}

bool TaskDailySign::hasAppLaunchNotificationUI() {
  if (firstVideo()) return OfferConditions();
  return OfferConditions() && ADMgr::S().AskForAVideo(AdId::DailySignVideo, false);
}

bool TaskDailySign::hasBackToHomeNotificationUI() {
  if (firstVideo()) return OfferConditions();
  if (!OfferConditions()) return false;
  if (ADMgr::S().AskForAVideo(AdId::DailySignVideo, false)) return true;
  // Without a video the offer waits until 120 seconds after the last OnNewDay, then comes anyway,
  // as the coins can be taken plainly. If no new day has been noted there is nothing to wait for.
  if (!m_startDateTime) return true;
  const double since = duration<double>(engine::Clock::LocalNow() - *m_startDateTime).count();
  return since >= kBackToHomeHoldBack;
}

void TaskDailySign::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
  ShowDialog(showAppLaunchNotificationUICallback, std::move(callback));
}

void TaskDailySign::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
  ShowDialog(showBackToHomeNotificationUICallback, std::move(callback));
}

void TaskDailySign::ShowDialog(TaskProcessFinishedCallback& slot,
                               TaskProcessFinishedCallback callback) {
  slot = std::move(callback);
  // The lambda refers to the task's own callback member, not to the parameter, so it stays valid
  // after this returns for as long as the task lives. Showing again through the same slot replaces
  // a callback that has not run.
  DailySignDialog::Show(GetCurrentSignedDay(), [&slot] { engine::RunOnce(slot); });
}
