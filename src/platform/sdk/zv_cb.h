#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/json/json_writer.h"

enum class ZVCBStoreJumpAction { InApp, JumpOut };

// One game of the more-games list.
struct ZVCBItemMoreGame {
  static constexpr char adgroup[] = "more";

  // False for a JSON null.
  bool ParseJsonData(const JsonNode& data);
  JsonObject ToJsonData() const;

  std::string Package;
  std::string ImageURL;
  std::string StoreURL;
  std::string Name;
  ZVCBStoreJumpAction StoreJumpAction = ZVCBStoreJumpAction::InApp;
  std::string AdjustTracker;  // Empty when the promotion is not tracked.
  std::string AdjustCreative;
  int Tag = 0;
  std::string LocalImagePath;  // The icon, already cached on the device.
};

// Promotion of the publisher's other games: an interstitial, a banner and the more-games list.
class ZVCB {
 public:
  static inline engine::Event<uint64_t /*size*/, uint64_t /*caches*/> eventReadyMore;

  static bool HasInterstitial();
  static void ShowInterstitial(const std::string& token);
  static void CacheBanner();

  static bool HasMoreGames(bool cached);
  static void CacheMoreGames();
  static std::vector<ZVCBItemMoreGame> GetMoreGames();

  static void OnMoreGameItemDidPresent(const ZVCBItemMoreGame& item);
  // Reports the click and opens the game's store page.
  static void OnMoreGameItemDidClick(const ZVCBItemMoreGame& item);
  static void OnItemDidClick(const ZVCBItemMoreGame& item);

  static void OnMoreReadyMessage(const std::string& message);
};
