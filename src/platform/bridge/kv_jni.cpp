/*
 * Turns static calls into bridge calls by method name, adding only unit conversion, the no-ads
 * rule and a few guards. Purchase questions go to ZVIAP instead, and the ad methods depend on its
 * answer. Method names and argument order are a contract with the Android side that the compiler
 * does not check.
 */
#include "platform/bridge/kv_jni.h"

#include "engine/scene/screen.h"
#include "framework/utils.h"
#include "platform/bridge/android_classes.h"
#include "platform/platform.h"
#include "platform/sdk/zv_iap.h"

void KVJni::DoInitSdk() { KVJni_Android.Call("doInitSdk"); }
bool KVJni::IsTestOn(const std::string& key) { return KVJni_Android.Call<bool>("isTestOn", key); }

void KVJni::ShowAD(bool show, bool top, const std::string& token, int tracker) {
  // A player without ads turns every request into a hide: ShowAD(true, ...) then records visible =
  // false and still calls Android with false, which takes down a banner already up.
  const bool visible = show && !Platform::IsNoADs();
  *banner = {.tracker = tracker, .top = top, .visible = visible, .token = token};
  // The tracker goes before the token here, the reverse of ShowAD's own parameters.
  KVJni_Android.Call("showAD", visible, top, tracker, token);
}

float KVJni::GetAdHeight() {
  // Android answers in pixels: 150 at a canvas scale of 1.5 gives 100.
  return KVJni_Android.Call<float>("getAdHeight") / Utils::GetCanvasScaleY();
}

void KVJni::CacheStartInterstitial() {
  if (!IsIAPNoAD()) KVJni_Android.Call("cacheStartInterstitial");
}

void KVJni::GotoRateApp() { KVJni_Android.Call("gotoRateApp"); }
void KVJni::ShowPrivacyPolicy() { KVJni_Android.Call("showPrivacyPolicy"); }

void KVJni::Toast(const std::string& message) {
  if (!message.empty()) KVJni_Android.Call("toast", message);
}

void KVJni::DoNotificationAuthorization() { KVJni_Android.Call("doNotificationAuthorization"); }

void KVJni::SetNotification(const std::string& body, const std::string& title, int seconds,
                            int nid) {
  // The nid is the handle for later: CancelNotification must be given the same one.
  KVJni_Android.Call("setNotificationNew", body, title, seconds, nid);
}

void KVJni::CancelNotification(int nid) { KVJni_Android.Call("cancelNotificationNew", nid); }

std::string KVJni::GetAppVersion() { return KVJni_Android.Call<std::string>("getAppVersion"); }
std::string KVJni::GetAppId() { return KVJni_Android.Call<std::string>("getAppID"); }
std::string KVJni::GetAppStoreName() { return KVJni_Android.Call<std::string>("getAppStoreName"); }
std::string KVJni::GetDeviceId() { return KVJni_Android.Call<std::string>("getDeviceId"); }
std::string KVJni::GetCountryCode() { return KVJni_Android.Call<std::string>("getCountryCode"); }

std::string KVJni::GetBundleDisplayName() {
  return KVJni_Android.Call<std::string>("getBundleDisplayName");
}

int KVJni::GetSafeAreaBottom() { return KVJni_Android.Call<int>("getSafeAreaBottom"); }

bool KVJni::IsIphoneX() {
  // The bridge is asked only when the safe area fills the screen, since || stops at the first
  // true.
  return engine::Screen::SafeArea().size != engine::Screen::Size() || GetSafeAreaBottom() != 0;
}

engine::Rect KVJni::GetSafetyArea(bool /*scaled*/) {
  const float scale = Utils::GetCanvasScaleY();
  const engine::Rect safe = engine::Screen::SafeArea();
  // Screen y grows upward, so the top inset is what lies above the safe area's upper edge. With a
  // 1080x2400 screen, a safe area from y 0 to 2300, 60 pixels at the bottom and a scale of 2, the
  // inset is 100, and the result has y 50 and size 540x1120.
  const float top = engine::Screen::Size().y - safe.Max().y;
  const engine::Vec2 size{safe.size.x, safe.size.y - static_cast<float>(GetSafeAreaBottom())};
  return {{0, top / scale}, size / scale};
}

bool KVJni::IsIAPNoAD() { return ZVIAP::IsIAPNoAD(); }
bool KVJni::IsIAPSupported() { return ZVIAP::IsIAPSupported(); }
void KVJni::Startpurchase(const std::string& pid) { ZVIAP::StartPurchase(pid); }
void KVJni::Restore() { ZVIAP::Restore(); }
void KVJni::ValidateIAPIds(const std::vector<std::string>& ids) { ZVIAP::ValidateIAPIds(ids); }
