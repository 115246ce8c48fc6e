/*
 * Forwards game events to the statistics class on Android and keeps the app id, A/B version and
 * payment history as per-run state. Both Start overloads go through Begin before they call
 * Android, and IsStarted goes by the app id stored there. The A/B version is dotted text that is
 * split afresh on each query.
 */
#include "platform/sdk/zv_sta.h"

#include "engine/core/strings.h"
#include "platform/bridge/android_classes.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/pay_history.h"

namespace {

constexpr size_t kAppVersionParts = 3;

engine::PerRun<std::string> sAppId;
engine::PerRun<std::string> sABVersion;
engine::PerRun<PayHistory> sPay7Day;

std::vector<std::string> ABVersionParts() { return engine::Split(*sABVersion, '.'); }

void Begin(const std::string& appId) {
  *sAppId = appId;
  sPay7Day->Read7DayPay();
  // A payment of zero, so that the history hears of today even when nothing is bought.
  sPay7Day->RecordDayPay(0);
}

}  // namespace

void ZVSta::Start(const std::string& appId) {
  Begin(appId);
  ZVSta_Android.Call("start", appId);
}

void ZVSta::Start(const std::string& appId, const std::string& deviceId, const std::string& abtest,
                  const std::string& version, const std::string& extra) {
  *sABVersion = abtest;
  Begin(appId);
  ZVSta_Android.Call("startV2", appId, deviceId, abtest, version, extra);
}

bool ZVSta::IsStarted() { return !sAppId->empty(); }

std::string ZVSta::GetABVersion() { return *sABVersion; }
void ZVSta::SetABVersionByCloud(const std::string& abversion) { *sABVersion = abversion; }

bool ZVSta::IsABVersionOn(int index) {
  const std::vector<std::string> parts = ABVersionParts();
  // With "1.0.1", indexes 0 and 2 are on and index 1 is off; a negative or too large index is off
  // too.
  return index >= 0 && index < std::ssize(parts) && parts[index] == "1";
}

std::string ZVSta::GetAppVersionOfABVersion() {
  std::vector<std::string> parts = ABVersionParts();
  parts.resize(kAppVersionParts);
  return engine::Join(parts, ".");
}

std::string ZVSta::GetCountryCode() {
  return engine::ToLower(ZVSta_Android.Call<std::string>("getCountryCode"));
}

// Upper-casing makes "cn" and "CN" the same; an empty code is tracked.
bool ZVSta::ShouldTrackIap() { return engine::ToUpper(KVJni::GetCountryCode()) != "CN"; }

std::string ZVSta::GetToken(int adId, int levelId) {
  return ZVSta_Android.Call<std::string>("getToken", adId, levelId);
}

void ZVSta::OnAdPresent(const std::string& token, AdType adType, bool shown) {
  // Android gets the enum's number, such as 2 for Interstitial, so reordering AdType changes what
  // is reported.
  ZVSta_Android.Call("onAdPresentByToken", token, static_cast<int>(adType), shown);
}

void ZVSta::ClientPushAwoke(NoticeType type, double time, double awakeTime) {
  ZVSta_Android.Call("clientPushAwoke", static_cast<int>(type), time, awakeTime);
}

void ZVSta::OnPay(float value, int payId, int levelId, IapType type, const std::string& extra) {
  // Coin payments go to the SDK but stay out of the dollar history.
  if (type == IapType::Dollars) sPay7Day->RecordDayPay(value);
  ZVSta_Android.Call("onPay", value, payId, levelId, static_cast<int>(type), extra);
}

void ZVSta::OnPlayLevel(int levelId, const std::string& extra) {
  ZVSta_Android.Call("onPlayLevel", levelId, extra);
}

void ZVSta::OnLevelEnd(int levelId, bool passed, int moves, const std::string& extra) {
  ZVSta_Android.Call("onLevelEnd", levelId, passed, moves, extra);
}

void ZVSta::OnEvent(int eventId, int levelId, const std::string& extra) {
  ZVSta_Android.Call("onEvent", eventId, levelId, extra);
}

void ZVSta::OnUserData(const std::string& json) { ZVSta_Android.Call("onUserData", json); }
