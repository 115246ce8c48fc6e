#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"

// The ad SDK: what is cached, showing it, the consent question, and the life of each ad as typed
// events. When to show what is the ad manager's business.
class ZVAd {
 public:
  // Bits, so that a mask can name several kinds.
  enum class AdType {
    Unknown = 0,
    Banner = 1,
    Hbanner = 2,
    Bbanner = 4,
    Interstitial = 8,
    RewardedVideo = 16,
    Native = 32,
    Splash = 64,
  };

  using AdEvent =
      engine::Event<AdType, const std::string& /*token*/, const std::string& /*platform*/>;

  static inline AdEvent eventLoad;
  static inline AdEvent eventPresent;
  static inline AdEvent eventClick;
  static inline AdEvent eventDismiss;
  static inline AdEvent eventReward;
  static inline engine::Event<bool /*consent*/> eventConsentDimiss;

  static void EnablePlacement(const std::string& placement, bool enable);
  static void EnablePlacementSubs(const std::string& placement);

  static bool HasAdWithGrades(uint32_t grades, const std::string& placement);
  static int AdCacheCount(AdType adType);
  static int AdCacheCountWithGrades(AdType adType, uint32_t grades);
  static bool HasAdWithPlatforms(const std::string& placement, int64_t platforms);

  static void ShowAdWithPlatforms(const std::string& token, const std::string& placement,
                                  int64_t platforms);
  static void ShowVideoOnly(const std::string& token);
  static void ShowADMobInterstitialOnly(const std::string& token, const std::string& placement);
  static void HideBbanner(const std::string& placement, bool clean);
  static void ResumeBbanner(const std::string& placement, const std::string& token);
  static void ShowNativeAd(const std::string& theme, const std::string& token);
  static void HideNativeAd(bool cleanup);
  static bool IsAdPresent();

  // Whether the question was answered, either way.
  static bool HasConsent();
  static bool NeedConsent();
  static void ShowConsent();
  // Players who come from a version without the form are not asked.
  static void OnAppUpdate();

  static void OnAdLoadMessage(AdType adType, const std::string& message);
  static void OnAdPresentMessage(AdType adType, const std::string& message);
  static void OnAdClickMessage(AdType adType, const std::string& message);
  static void OnAdDismissMessage(AdType adType, const std::string& message);
  static void OnAdRewardMessage(AdType adType, const std::string& message);

 private:
  static void OnConsentDismissMessage(const std::string& message);
};
