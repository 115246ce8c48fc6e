/*
 * Answers the game's questions about the phone and the app from fixed values and the config, and
 * starts the SDK's announcements when the game asks for them.
 */
#include "sandbox/screens/screens.h"
#include "sandbox/services/services.h"

namespace sandbox {

void AddDevice(ClassTable& classes, const Config& config) {
  using namespace std::string_literals;

  MethodTable& methods = classes[kMainClass];
  methods.Answer("getAppVersion", config.appVersion);
  methods.Answer("getAppID", "com.example.spider"s);
  methods.Answer("getAppStoreName", "sandbox"s);
  methods.Answer("getBundleDisplayName", "Spider Solitaire"s);
  methods.Answer("getCountryCode", std::string(kCountry));
  methods.Answer("getSafeAreaBottom", 0);
  methods.On("getDeviceId", [] { return LastingId("device_id"); });
  // The handlers copy what they need from the config, so they do not depend on the caller's object
  // after this function returns.
  methods.On("isTestOn", [on = config.testSwitches](Str key) { return on.contains(key); });
  // Attribution is announced before the ads.
  methods.On("doInitSdk", [config] {
    AnnounceAttribution();
    AnnounceAds(config);
  });

  methods.On("toast", ShowToast);
  methods.On("doNotificationAuthorization", [] {
    WriteLog("doNotificationAuthorization");
    LeaveAppBriefly();
  });
  methods.Log<Str, Str, int, int>("setNotificationNew");
  methods.Log<int>("cancelNotificationNew");
}

}  // namespace sandbox
