/*
 * Bridges the game to the attribution SDK on Android. Event and id calls go straight through by
 * method name; the network name is kept after the first useful answer, and IsFacebookNetwork
 * decides from it. News of a changed attribution comes the other way, through
 * OnAttributionChanged, which stores it and then tells the listeners.
 */
#include "platform/analytics/sdk_adjust.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "platform/bridge/android_classes.h"

namespace {

constexpr const char* kSocialNetworkWords[] = {"facebook", "instagram", "messenger",
                                               "unattributed"};

engine::PerRun<std::string> sAttrNetwork;

}  // namespace

void SDKAdjust::Attribution::Parse(const JsonNode& data) {
  const auto read = [&](const char* key, std::string& field) {
    // A missing key leaves the field as it was.
    if (const JsonNode value = data[key]) field = value.AsString();
  };
  read("tracker_token", trackerToken);
  read("tracker_name", trackerName);
  read("network", network);
  read("campaign", campaign);
  read("adgroup", adgroup);
  read("creative", creative);
  read("click_label", clickLabel);
  read("adid", adid);
}

std::string SDKAdjust::AdjustGetAdid() {
  return SDKAdjust_Android.Call<std::string>("adjustGetAdid");
}

std::string SDKAdjust::AdjustGetAttrNetwork() {
  // An empty answer is not kept, so the SDK is asked again at the next call until it knows the
  // network.
  if (sAttrNetwork->empty()) {
    *sAttrNetwork = SDKAdjust_Android.Call<std::string>("adjustGetAttrNetwork");
  }
  return *sAttrNetwork;
}

bool SDKAdjust::IsOrganic() { return SDKAdjust_Android.Call<bool>("isOrganic"); }

bool SDKAdjust::IsFacebookNetwork() {
  // Lower case first, since the words are lower case: "Facebook Installs" contains "facebook" and
  // counts, and so does "Unattributed".
  const std::string network = engine::ToLower(AdjustGetAttrNetwork());
  return std::ranges::any_of(kSocialNetworkWords,
                             [&](const char* word) { return network.find(word) != network.npos; });
}

void SDKAdjust::AdjustTrackEvent(const std::string& token) {
  SDKAdjust_Android.Call("adjustTrackEvent", token);
}

void SDKAdjust::AdjustTrackEventCallback(const std::string& token,
                                         const std::string& callbackParameters) {
  SDKAdjust_Android.Call("adjustTrackEventCallback", token, callbackParameters);
}

void SDKAdjust::AdjustTrackUrl(const std::string& url, const std::string& tracker,
                               const std::string& campaignMacro, const std::string& adgroup,
                               const std::string& creative) {
  SDKAdjust_Android.Call("adjustTrackUrl", url, tracker, campaignMacro, adgroup, creative);
}

void SDKAdjust::OnAttributionChanged(const std::string& /*key*/, const JsonNode& message) {
  const JsonNode data = message["data"];
  if (!data.IsObject()) return;
  // Starts from a fresh object, so fields absent from this message do not keep values from the
  // last one.
  Attribution& attribution = sAttr->emplace();
  attribution.Parse(data);
  eventAttributionChanged(attribution);
}
