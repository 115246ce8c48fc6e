/*
 * Turns the launch and ad callbacks into attribution events. Launch sends its own event and then
 * subscribes the two handlers, which look up a token for the ad type and pass it to Track. Tokens
 * are read from the remote settings at each event and not kept here.
 */
#include "platform/analytics/ny_adjust.h"

#include "engine/storage/prefs.h"
#include "framework/json/json_writer.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/services/ny_app_config.h"

namespace {

engine::PerRun<bool> sLaunched;

std::string RemoteToken(const char* key, const char* fallback = "") {
  return NyAppConfig::GetGameFunctionSettingString(key, fallback);
}

void Track(const std::string& token) {
  // An empty token means that the event is switched off, as for ad types that the switch below
  // does not list.
  if (!token.empty()) SDKAdjust::AdjustTrackEvent(token);
}

}  // namespace

void NyAdjust::Launch() {
  // Marks the run as launched before anything else; a second pass would send the event again and
  // subscribe the handlers twice.
  if (std::exchange(*sLaunched, true)) return;
  const JsonObject parameters{{"ab_version", engine::Prefs::GetString("ab_version")}};
  if (const std::string token = GetAdjustTokenLaunch(); !token.empty()) {
    SDKAdjust::AdjustTrackEventCallback(token, parameters.ToJson());
  }
  ZVAd::eventPresent.Add(OnAdPresent);
  ZVAd::eventReward.Add(OnAdReward);
}

std::string NyAdjust::GetAdjustTokenLaunch() { return RemoteToken("adjust_launch", "wub3nz"); }

std::string NyAdjust::GetAdjustTokenAdPresent(ZVAd::AdType adType) {
  switch (adType) {
    case ZVAd::AdType::Banner:
      return RemoteToken("adjust_banner_present");
    case ZVAd::AdType::Bbanner:
      return RemoteToken("adjust_bb_present");
    case ZVAd::AdType::Interstitial:
      return RemoteToken("adjust_full_present");
    case ZVAd::AdType::RewardedVideo:
      return RemoteToken("adjust_video_present");
    case ZVAd::AdType::Native:
      return RemoteToken("adjust_native_present");
    default:
      return {};
  }
}

std::string NyAdjust::GetAdjustTokenAdReward(ZVAd::AdType adType) {
  return adType == ZVAd::AdType::RewardedVideo ? RemoteToken("adjust_video_reward") : "";
}

void NyAdjust::OnAdPresent(ZVAd::AdType adType, const std::string&, const std::string&) {
  Track(GetAdjustTokenAdPresent(adType));
}

void NyAdjust::OnAdReward(ZVAd::AdType adType, const std::string&, const std::string&) {
  Track(GetAdjustTokenAdReward(adType));
}
