/*
 * Bridges the promotion of other games to the Android side: it asks for the cached list, parses it
 * into items, and reports when an item is seen or clicked. Both reports go through Track, which
 * builds a tracking address from a host and a shared path. A click also sends the item back as
 * JSON, so ToJsonData has to mirror ParseJsonData.
 */
#include "platform/sdk/zv_cb.h"

#include <fmt/format.h>

#include "framework/json/json_helper.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/bridge/android_classes.h"
#include "platform/bridge/kv_jni.h"
#include "platform/bridge/payload.h"
#include "platform/platform_settings.h"

namespace {

// The Android side fills in the braces.
constexpr char kTrackingPathAndQuery[] =
    "/{tracker}?campaign={campaign_macro}&adgroup={adgroup}&creative={creative}&idfa={idfa}"
    "&idfv={idfv}&gps_adid={gaid}&android_id={andid}&fire_adid={fireadid}";

void Track(const ZVCBItemMoreGame& item, const char* host, const char* folder) {
  // An item without a tracker is skipped here, but its click still reaches OnItemDidClick.
  if (item.AdjustTracker.empty()) return;
  // fmt reads placeholders in the format string alone, so {tracker} and the other braces inside
  // the arguments survive. With the folder "/impression" the path starts "/impression/{tracker}";
  // a click passes an empty folder and starts at "/{tracker}".
  SDKAdjust::AdjustTrackUrl(fmt::format("https://{}{}{}", host, folder, kTrackingPathAndQuery),
                            item.AdjustTracker, KVJni::GetAppId(), item.adgroup,
                            item.AdjustCreative);
}

}  // namespace

bool ZVCBItemMoreGame::ParseJsonData(const JsonNode& data) {
  // Returns before a field is touched, so the item keeps the values it had.
  if (data.kind() == JsonNode::Kind::None) return false;
  Package = data["package"].AsString();
  ImageURL = data["icon_url"].AsString();
  StoreURL = data["store_url"].AsString();
  Name = data["name"].AsString();
  // By the order of the enum 0 is InApp and 1 is JumpOut. ToJsonData writes the same number back.
  StoreJumpAction = static_cast<ZVCBStoreJumpAction>(data["ios_jump_mode"].AsInt());
  AdjustTracker = data["adjust_tracker"].AsString();
  AdjustCreative = data["adjust_creative"].AsString();
  Tag = data["c_tag"].AsInt();
  LocalImagePath = data["c_native_img_url"].AsString();
  return true;
}

// The keys must stay the same as in ParseJsonData, or a value read from the list is lost on its
// way back.
JsonObject ZVCBItemMoreGame::ToJsonData() const {
  return {{"package", Package},
          {"icon_url", ImageURL},
          {"store_url", StoreURL},
          {"name", Name},
          {"ios_jump_mode", static_cast<int>(StoreJumpAction)},
          {"adjust_tracker", AdjustTracker},
          {"adjust_creative", AdjustCreative},
          {"c_tag", Tag},
          {"c_native_img_url", LocalImagePath}};
}

bool ZVCB::HasInterstitial() { return KVJni_Android.Call<bool>("hasZorviInterstitialOnly"); }

void ZVCB::ShowInterstitial(const std::string& token) {
  // Set before the call, so that the flag already stands when the interstitial opens.
  KVJni::SetIsPausedByApp(true);
  KVJni_Android.Call("showZorviInterstitialOnly", token);
}

void ZVCB::CacheBanner() { ZVCB_Android.Call("cacheBanner"); }
bool ZVCB::HasMoreGames(bool cached) { return ZVCB_Android.Call<bool>("hasMore", cached); }
void ZVCB::CacheMoreGames() { ZVCB_Android.Call("cacheMore"); }

std::vector<ZVCBItemMoreGame> ZVCB::GetMoreGames() {
  std::vector<ZVCBItemMoreGame> games;
  // Asks for cached games, and without them returns an empty list and spares the larger call.
  // Callers that want a list later can use CacheMoreGames and wait for eventReadyMore.
  if (!HasMoreGames(true)) return games;
  const JsonNode list = JsonHelper::ToObject(ZVCB_Android.Call<std::string>("getMoreGames"));
  for (const JsonNode& data : list.Items()) {
    // Null entries are left out, so the result can be shorter than the list received and its
    // positions may differ.
    if (ZVCBItemMoreGame game; game.ParseJsonData(data)) games.push_back(std::move(game));
  }
  return games;
}

void ZVCB::OnMoreGameItemDidPresent(const ZVCBItemMoreGame& item) {
  Track(item, PlatformSettings::kAttributionImpressionHost, "/impression");
}

void ZVCB::OnMoreGameItemDidClick(const ZVCBItemMoreGame& item) {
  Track(item, PlatformSettings::kAttributionClickHost, "");
  OnItemDidClick(item);
}

void ZVCB::OnItemDidClick(const ZVCBItemMoreGame& item) {
  ZVCB_Android.Call("onMoreItemDidClick", item.ToJsonData().ToJson());
}

void ZVCB::OnMoreReadyMessage(const std::string& message) {
  // Unlike the ad events, a blank message raises nothing here, since there would be no numbers to
  // report.
  if (eventReadyMore.Empty() || IsBlankPayload(message)) return;
  if (const JsonNode data = ParsePayload(message)) {
    eventReadyMore(data["size"].AsLong(), data["caches"].AsLong());
  }
}
