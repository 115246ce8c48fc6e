#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/per_run.h"

// The last banner request, kept so that a banner hidden for a while can be restored exactly.
struct KVBannerData {
  int tracker = 0;  // A NyStaBannerTracker.
  bool top = false;
  bool visible = false;
  std::string token;
};

// The way to the Android side for everything without a wrapper of its own. Nothing is cached:
// every question crosses the bridge.
class KVJni {
 public:
  // Set just before a call that hands the screen to the Android side, so that the return from it
  // is not taken for the player having left. The game manager clears it.
  static inline engine::PerRun<bool> sIsPausedByApp;
  static inline engine::PerRun<KVBannerData> banner;

  static bool IsPausedByApp() { return *sIsPausedByApp; }
  static void SetIsPausedByApp(bool paused) { *sIsPausedByApp = paused; }

  static void DoInitSdk();
  static bool IsTestOn(const std::string& key);

  static void ShowAD(bool show, bool top, const std::string& token, int tracker);
  // In canvas units.
  static float GetAdHeight();
  static void CacheStartInterstitial();

  static void GotoRateApp();
  static void ShowPrivacyPolicy();
  static void Toast(const std::string& message);

  static void DoNotificationAuthorization();
  static void SetNotification(const std::string& body, const std::string& title, int seconds,
                              int nid);
  static void CancelNotification(int nid);

  static std::string GetAppVersion();
  static std::string GetAppId();
  static std::string GetAppStoreName();
  static std::string GetDeviceId();
  static std::string GetCountryCode();
  static std::string GetBundleDisplayName();

  // In screen pixels.
  static int GetSafeAreaBottom();
  // Whether the screen has a notch or any other inset.
  static bool IsIphoneX();
  // In canvas units whatever `scaled` says; its y is the inset at the top.
  static engine::Rect GetSafetyArea(bool scaled);

  static bool IsIAPNoAD();
  static bool IsIAPSupported();
  static void Startpurchase(const std::string& pid);
  static void Restore();
  static void ValidateIAPIds(const std::vector<std::string>& ids);

  // The Android side offers none of these three.
  static bool IsLowEndDevice() { return false; }
  static bool IsHapticFeedBackSupported() { return false; }
  static void HapticFeedBackOccurre(int /*type*/) {}
};
