/*
 * Forwards analytics calls to the Android class behind SdkTA_Android by method name. Each one goes
 * through CallIfAllowed, which asks the store name first and makes no analytics call on the
 * excluded store.
 */
#include "platform/analytics/sdk_ta.h"

#include "platform/bridge/android_classes.h"
#include "platform/bridge/kv_jni.h"

namespace {

constexpr char kStoreWithoutAnalytics[] = "amazon";
constexpr int64_t kMillisecondsPerSecond = 1000;

// On the excluded store the caller gets a value-initialized Result: an empty string, a 0, or
// nothing for void. Result comes first and defaults to void, so plain commands name no type while
// the argument types are deduced.
template <class Result = void, class... Args>
Result CallIfAllowed(std::string_view method, const Args&... args) {
  if (KVJni::GetAppStoreName() == kStoreWithoutAnalytics) return Result();
  return SdkTA_Android.Call<Result>(method, args...);
}

}  // namespace

std::string SdkTA::GetDistinctId() { return CallIfAllowed<std::string>("getDistinctId"); }
void SdkTA::Login(const std::string& accountId) { CallIfAllowed("login", accountId); }

void SdkTA::Track(const std::string& eventName, const std::string& jsonParameters) {
  CallIfAllowed("track", eventName, jsonParameters);
}

void SdkTA::SetSuperProperties(const std::string& jsonParameters) {
  CallIfAllowed("setSuperProperties", jsonParameters);
}

void SdkTA::UserSet(const std::string& jsonParameters) { CallIfAllowed("userSet", jsonParameters); }

void SdkTA::UserSetOnce(const std::string& jsonParameters) {
  CallIfAllowed("userSetOnce", jsonParameters);
}

void SdkTA::UserAdd(const std::string& jsonParameters) { CallIfAllowed("userAdd", jsonParameters); }

int64_t SdkTA::GetSessionTime() {
  // Milliseconds are cut to whole seconds, not rounded: 5999 gives 5. The excluded store gives 0.
  return CallIfAllowed<int64_t>("getSessionTime") / kMillisecondsPerSecond;
}
