/*
 * Records when a planned notification is due and reports once when the player returns after it.
 * Each push id has a stored status and time: setting a time arms it, while cancelling or reporting
 * marks it done.
 */
#include "platform/services/ny_push.h"

#include "features/tasks/tasks_mgr.h"
#include "framework/loc.h"
#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"

namespace {

constexpr double kRetainSeconds = 3600;

enum class AwakenStatus { Armed = 0, Done = 1 };

StoredProperty<AwakenStatus> StatusOf(int pushId) {
  return StoredProperty<AwakenStatus>(NyPush::kAwakenStatus + std::to_string(pushId),
                                      AwakenStatus::Armed, BackedUp::No);
}

// As text, since a stored float is too coarse for Unix seconds.
StoredProperty<std::string> TimeOf(int pushId) {
  return StoredProperty<std::string>(NyPush::kAwakenPushTime + std::to_string(pushId), "",
                                     BackedUp::No);
}

}  // namespace

void NyPush::DoNotificationAuthorization() {
  KVJni::SetIsPausedByApp(true);
  KVJni::DoNotificationAuthorization();
}

void NyPush::RefreshNotification() { TasksMgr::S().OnRefreshPush(); }

void NyPush::SetAwakenPushTime(int pushId, double pushTimeUnix) {
  StatusOf(pushId).Set(AwakenStatus::Armed);
  TimeOf(pushId).Set(fmt::format("{}", pushTimeUnix));
}

// The stored time stays; the status alone keeps CheckRetain from reporting.
void NyPush::CancelAwakenPush(int pushId) { StatusOf(pushId).Set(AwakenStatus::Done); }

bool NyPush::CheckRetain(int pushId, ZVSta::NoticeType type, double nowUnix) {
  if (nowUnix < 1) nowUnix = Utils::ConvertToUnixTimestamp(engine::Clock::Now());
  // A push that was never planned also reads as Armed; its empty time text stops it below.
  if (StatusOf(pushId).Get() != AwakenStatus::Armed) return false;
  const auto pushTime = engine::ParseDouble(TimeOf(pushId).Get());
  if (!pushTime || nowUnix <= *pushTime) return false;

  StatusOf(pushId).Set(AwakenStatus::Done);
  // For a push at 1000, a return at 2000 sends 2000 as the awake time, while one at 4600 or later
  // is still reported but sends 0.
  ZVSta::ClientPushAwoke(type, *pushTime, IsRetain(nowUnix, *pushTime) ? nowUnix : 0);
  return true;
}

bool NyPush::IsRetain(double nowstamp, double timestamp) {
  return timestamp < nowstamp && nowstamp < timestamp + kRetainSeconds;
}

std::string NyPush::FormatPushStr(const std::string& oldStr) {
  return engine::ReplaceAll(oldStr, "#BundleName#", Loc::Get("BundleDisplayName"));
}
