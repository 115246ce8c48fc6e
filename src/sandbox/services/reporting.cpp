/*
 * Takes the game's statistics, attribution and analytics calls. Most of them are only logged,
 * while a few return lasting ids or fixed values that the game reads back. AnnounceAttribution
 * sends the attribution unasked, with the same network and id that the getters give.
 */
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "sandbox/json_text.h"
#include "sandbox/services/services.h"

namespace sandbox {
namespace {

constexpr char kNetwork[] = "Sandbox";

// Shared by the getter and the announcement, so that the game sees one id on both paths.
std::string AttributionId() { return LastingId("attribution_id"); }

void AddStatistics(MethodTable& methods) {
  methods.Log<Str>("start");
  methods.Log<Str, Str, Str, Str, Str>("startV2");
  methods.Answer("getCountryCode", std::string(kCountry));
  // The token is made from its arguments alone, so equal calls give equal tokens: ad 3 at level 12
  // gives "ad3-level12".
  methods.On("getToken",
             [](int adId, int level) { return fmt::format("ad{}-level{}", adId, level); });
  methods.Log<Str, int, bool>("onAdPresentByToken");
  methods.Log<int, double, double>("clientPushAwoke");
  methods.Log<float, int, int, int, Str>("onPay");
  methods.Log<int, Str>("onPlayLevel");
  methods.Log<int, bool, int, Str>("onLevelEnd");
  methods.Log<int, int, Str>("onEvent");
  methods.Log<Str>("onUserData");
}

void AddAttribution(MethodTable& methods) {
  methods.On("adjustGetAdid", AttributionId);
  methods.Answer("adjustGetAttrNetwork", std::string(kNetwork));
  // Not organic, so that a fill policy can let an interstitial stand in for a video.
  methods.Answer("isOrganic", false);
  methods.Log<Str>("adjustTrackEvent");
  methods.Log<Str, Str>("adjustTrackEventCallback");
  methods.Log<Str, Str, Str, Str, Str>("adjustTrackUrl");
}

void AddAnalytics(MethodTable& methods) {
  methods.On("getDistinctId", [] { return LastingId("analytics_id"); });
  // The start is taken once, when the method is registered, and not at the first call. The lower
  // bound of 0 keeps the time from turning negative if the clock is set back.
  methods.On("getSessionTime", [start = engine::Clock::Now()] {
    return std::max<int64_t>(0, (engine::Clock::Now() - start).count());
  });
  methods.Log<Str, Str>("track");
  for (const char* method : {"login", "setSuperProperties", "userSet", "userSetOnce", "userAdd"}) {
    methods.Log<Str>(method);
  }
}

}  // namespace

void AddReporting(ClassTable& classes) {
  AddStatistics(classes["com.tarni.zorvigameshow.ZorviSta"]);
  AddAttribution(classes["com.olmo.zorvi.OlmoAdjust"]);
  AddAnalytics(classes["com.zorvi.sdk.TA"]);
  classes["com.cocos2d.zorvi.template.OlmoFirebase"].Log<Str, Str>("analyticsLogEvent");
  classes["com.olmo.zorvi.OlmoGame"].Log<Str>("onGameEvent");
}

void AnnounceAttribution() {
  // The inner object is turned into text first and then wrapped as RawJson to become the value of
  // "data".
  const RawJson data{JsonText({{"network", kNetwork}, {"adid", AttributionId()}})};
  Reply("onDataDidChange", JsonText({{"key", "attribution"}, {"data", data}}));
}

}  // namespace sandbox
