#pragma once

#include <string>

#include "platform/sdk/zv_sta.h"

enum class NyStaBannerTracker { Banner, HBanner, SpreadBanner };

// Where a purchase was made.
enum class NyStaIapPageId { None, PromoteDialog, Game };

// What the game reports about payments, ads and milestones, and to which services.
class NyStaRecord {
 public:
  // The level at the player's first payment; 1 until then. Only the first value above 1 is kept.
  static int FirstPayMaxLevel();
  static void SetFirstPayMaxLevel(int level);

  static void OnPay(float value, int payId, ZVSta::IapType iapType, NyStaIapPageId pageId,
                    int levelId);
  static void ShowAD(bool show, bool top, const std::string& token, NyStaBannerTracker tracker);

  static void OnEventLevelPassed(int levelId);
  static void OnEventAdPresent(ZVSta::AdType adType);
  static void OnEventAdRewarded(ZVSta::AdType adType);
  // No service asks for these two.
  static void OnEventLevelEnd() {}
  static void OnEventAdClick(ZVSta::AdType /*adType*/) {}
};
