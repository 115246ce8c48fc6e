/*
 * Passes ad requests to the Android side and turns the messages that come back into typed events.
 * The handlers for load, present, click, dismiss and reward share Raise, which unpacks the token
 * and the platform. Consent takes its own path: ShowConsent subscribes to the dismissal, and the
 * handler unsubscribes, stores the mark and passes the answer on.
 */
#include "platform/sdk/zv_ad.h"

#include "engine/storage/prefs.h"
#include "platform/bridge/android_classes.h"
#include "platform/bridge/kv_jni.h"
#include "platform/bridge/payload.h"
#include "platform/bridge/px_olmo_messenger.h"

namespace {

// Written past the backup registry: consent is asked for anew on each device.
constexpr char kConsentKey[] = "ad_gdpr";
// Stands for a missing entry and is not itself written. The stored mark tells that the question is
// settled, not what the answer was.
constexpr int kNeverAnswered = -1;
constexpr int kAnswered = 1;

int ConsentMark() { return engine::Prefs::GetInt(kConsentKey, kNeverAnswered); }

void MarkConsentAnswered() {
  engine::Prefs::SetInt(kConsentKey, kAnswered);
  engine::Prefs::Save();
}

void Raise(const ZVAd::AdEvent& event, ZVAd::AdType adType, const std::string& message) {
  // Without listeners the message is not even parsed.
  if (event.Empty()) return;
  // A blank message still raises the event, with empty token and platform, so listeners must cope
  // with both being empty. A message that is not blank but yields no data raises nothing.
  if (IsBlankPayload(message)) {
    event(adType, "", "");
  } else if (const JsonNode data = ParsePayload(message)) {
    event(adType, data["token"].AsString(), data["platform"].AsString());
  }
}

}  // namespace

void ZVAd::EnablePlacement(const std::string& placement, bool enable) {
  ZVAd_Android.Call("enableEcpmPlacement", placement, enable);
}

void ZVAd::EnablePlacementSubs(const std::string& placement) {
  ZVAd_Android.Call("enablePlacementSubs", placement);
}

bool ZVAd::HasAdWithGrades(uint32_t grades, const std::string& placement) {
  // Widening to 64 bits keeps the mask's value: a grade mask with just its top bit set stays
  // 2147483648 and does not turn negative. The braces would reject a narrowing conversion.
  return ZVAd_Android.Call<bool>("hasAdWithGrades", int64_t{grades}, placement);
}

int ZVAd::AdCacheCount(AdType adType) {
  // A scoped enum does not convert by itself, so the bit is cast: RewardedVideo goes over as 16.
  return ZVAd_Android.Call<int>("cacheCount", static_cast<int64_t>(adType));
}

int ZVAd::AdCacheCountWithGrades(AdType adType, uint32_t grades) {
  return ZVAd_Android.Call<int>("cacheCountWithGrades", static_cast<int64_t>(adType),
                                int64_t{grades});
}

bool ZVAd::HasAdWithPlatforms(const std::string& placement, int64_t platforms) {
  return ZVAd_Android.Call<bool>("hasAdWithPlatforms", placement, platforms);
}

void ZVAd::ShowAdWithPlatforms(const std::string& token, const std::string& placement,
                               int64_t platforms) {
  // Set ahead of the call, so that the flag already stands when the ad comes up. The next two show
  // methods keep this order; ShowNativeAd leaves the flag alone.
  KVJni::SetIsPausedByApp(true);
  ZVAd_Android.Call("showAdWithPlatforms", token, placement, platforms);
}

void ZVAd::ShowVideoOnly(const std::string& token) {
  KVJni::SetIsPausedByApp(true);
  ZVAd_Android.Call("showVideoOnly", token);
}

void ZVAd::ShowADMobInterstitialOnly(const std::string& token, const std::string& placement) {
  KVJni::SetIsPausedByApp(true);
  ZVAd_Android.Call("showADMobInterstitialOnly", token, placement);
}

void ZVAd::HideBbanner(const std::string& placement, bool clean) {
  ZVAd_Android.Call("hideBbanner", placement, clean);
}

void ZVAd::ResumeBbanner(const std::string& placement, const std::string& token) {
  ZVAd_Android.Call("resumeBbanner", placement, token);
}

void ZVAd::ShowNativeAd(const std::string& theme, const std::string& token) {
  ZVAd_Android.Call("showNativeAd", theme, token);
}

void ZVAd::HideNativeAd(bool cleanup) { ZVAd_Android.Call("hideNativeAd", cleanup); }
bool ZVAd::IsAdPresent() { return ZVAd_Android.Call<bool>("isAdPresent"); }

bool ZVAd::HasConsent() { return ConsentMark() == kAnswered; }
// The stored mark is checked first, so once the question is settled the Android side is no longer
// asked.
bool ZVAd::NeedConsent() { return !HasConsent() && ZVAd_Android.Call<bool>("needConsent"); }

void ZVAd::ShowConsent() {
  // Subscribed before the form is shown, so that even a quick dismissal finds its handler.
  PXOlmoMessenger::eventConsentDismiss.Add(OnConsentDismissMessage);
  ZVAd_Android.Call("showConsent");
}

void ZVAd::OnAppUpdate() {
  // Must run before NeedConsent is asked after an update, or the form could still come up. An
  // existing mark is not written again.
  if (ConsentMark() == kNeverAnswered) MarkConsentAnswered();
}

void ZVAd::OnConsentDismissMessage(const std::string& message) {
  // Unsubscribing first means a later dismissal is not handled until ShowConsent subscribes again.
  PXOlmoMessenger::eventConsentDismiss.Remove(OnConsentDismissMessage);
  // Stored before the event is raised, so listeners that ask HasConsent() already get true, even
  // after a refusal.
  MarkConsentAnswered();
  // Just the exact text "1" counts as consent; anything else, an empty message included, is
  // reported as false.
  eventConsentDimiss(message == "1");
}

void ZVAd::OnAdLoadMessage(AdType adType, const std::string& message) {
  Raise(eventLoad, adType, message);
}

void ZVAd::OnAdPresentMessage(AdType adType, const std::string& message) {
  Raise(eventPresent, adType, message);
}

void ZVAd::OnAdClickMessage(AdType adType, const std::string& message) {
  Raise(eventClick, adType, message);
}

void ZVAd::OnAdDismissMessage(AdType adType, const std::string& message) {
  Raise(eventDismiss, adType, message);
}

void ZVAd::OnAdRewardMessage(AdType adType, const std::string& message) {
  Raise(eventReward, adType, message);
}
