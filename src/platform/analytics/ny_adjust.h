#pragma once

#include <string>

#include "platform/sdk/zv_ad.h"

// Reports the launch, and from then on each ad whose event token is set remotely, to the
// attribution service.
class NyAdjust {
 public:
  // Only the first call in a run does anything.
  static void Launch();

  static std::string GetAdjustTokenLaunch();
  static std::string GetAdjustTokenAdPresent(ZVAd::AdType adType);
  static std::string GetAdjustTokenAdReward(ZVAd::AdType adType);

 private:
  static void OnAdPresent(ZVAd::AdType adType, const std::string& token,
                          const std::string& platform);
  static void OnAdReward(ZVAd::AdType adType, const std::string& token,
                         const std::string& platform);
};
