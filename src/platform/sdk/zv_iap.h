#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "framework/json/json_node.h"

struct ZVPurchase {
  // Text that is not JSON is logged and gives none.
  static std::optional<ZVPurchase> Parse(const std::string& json);
  // One purchase for each element of an array; none for any other value.
  static std::vector<ZVPurchase> ParseList(const JsonNode& list);
  void ParseJson(const JsonNode& data);

  std::string productId;
  int64_t purchaseTimeMs = 0;
  bool isSubscription = false;
  bool isAutoRenewing = false;
};

// Store billing. The no-ads entitlement is asked for at every use and never stored in the game.
class ZVIAP : public engine::Owner {
 public:
  // A second source of the no-ads entitlement, asked when the store denies it.
  static inline engine::PerRun<std::function<bool()>> delegateCheckNoAd;

  static ZVIAP& Instance();
  void Init();
  // The active subscriptions by product id, as last reported.
  const std::map<std::string, ZVPurchase>& subs() const { return mSubs; }

  static bool IsIAPNoAD();
  static bool IsIAPSupported();
  static void StartPurchase(const std::string& pid);
  static void Restore();
  static void ValidateIAPIds(const std::vector<std::string>& ids);
  static std::string GetSubscriptions();
  // Tells the store whether buying `pid` grants the no-ads entitlement.
  static void SetNoAd(const std::string& pid, bool noad);
  static void TestClearNoAd();

 private:
  void OnSubsData(const JsonNode& list);
  void OnIabPurchaseFinished(const ZVPurchase& purchase, const std::string& error);
  void OnIabSubscriptions(const std::vector<ZVPurchase>& subs);

  bool mInited = false;
  std::map<std::string, ZVPurchase> mSubs;
};
