/*
 * Filters and forwards payments, ads and passed levels to the services that count them. Milestone
 * levels go to three services, while ad events go to the attribution service and just for players
 * from the social networks. The level of the first payment is the one value stored, in the
 * player's preferences.
 */
#include "platform/analytics/ny_sta_record.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/json/json_writer.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "platform/analytics/event_plugins.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/bridge/kv_jni.h"
#include "platform/sdk/zv_facebook.h"

namespace {

constexpr char kFirstPayLevelKey[] = "NyStaRecord_1stPayLevel";
// Doubles as the default and as the mark for no payment, so a first payment made at level 1 is not
// recorded.
constexpr int kNeverPaid = 1;

// The tokens name events at the attribution service; they are not secrets.
struct Milestone {
  int level;
  const char* token;
};
constexpr Milestone kMilestones[] = {
    {3, "n8cw3r"}, {5, "t1xbm5"}, {10, "v9dyp2"}, {20, "w7eun3"}, {30, "b2mzt8"}, {50, "y4krx6"},
};
constexpr char kInterstitialToken[] = "m5tyw1";
constexpr char kBannerToken[] = "k2pvr9";
constexpr char kRewardToken[] = "zeb6hx";

void TrackForSocialNetwork(const char* token) {
  if (SDKAdjust::IsFacebookNetwork()) SDKAdjust::AdjustTrackEvent(token);
}

}  // namespace

int NyStaRecord::FirstPayMaxLevel() {
  return PlayerPrefsMgr::GetInt(kFirstPayLevelKey, kNeverPaid);
}

void NyStaRecord::SetFirstPayMaxLevel(int level) {
  // Calls with 1, 12 and 20 store 12: the first is not above 1, and by the third a level is
  // already there.
  if (level <= kNeverPaid || FirstPayMaxLevel() != kNeverPaid) return;
  PlayerPrefsMgr::SetInt(kFirstPayLevelKey, level, /*backup=*/true);
  PlayerPrefsMgr::Save(/*directly=*/false);
}

void NyStaRecord::OnPay(float value, int payId, ZVSta::IapType iapType, NyStaIapPageId pageId,
                        int levelId) {
  // The check applies to dollar payments; other kinds are passed on without it.
  if (iapType == ZVSta::IapType::Dollars && !ZVSta::ShouldTrackIap()) return;
  const std::string extra = pageId == NyStaIapPageId::None
                                ? ""
                                : JsonObject{{"page_id", static_cast<int>(pageId)}}.ToJson();
  ZVSta::OnPay(value, payId, levelId, iapType, extra);
}

void NyStaRecord::ShowAD(bool show, bool top, const std::string& token,
                         NyStaBannerTracker tracker) {
  // The tracker crosses as its number, so reordering NyStaBannerTracker changes what the other
  // side receives.
  KVJni::ShowAD(show, top, token, static_cast<int>(tracker));
}

void NyStaRecord::OnEventLevelPassed(int levelId) {
  // Needs an exact match: 10 sends "level10", 11 sends nothing.
  const Milestone* milestone = std::ranges::find(kMilestones, levelId, &Milestone::level);
  if (milestone == std::end(kMilestones)) return;
  const std::string name = fmt::format("level{}", levelId);
  ZVFacebook::LogEvent(name, "");
  ZVFirebase::AnalyticsLogEvent(name, "");
  SDKAdjust::AdjustTrackEvent(milestone->token);
}

void NyStaRecord::OnEventAdPresent(ZVSta::AdType adType) {
  if (adType == ZVSta::AdType::Interstitial) TrackForSocialNetwork(kInterstitialToken);
  if (adType == ZVSta::AdType::Banner) TrackForSocialNetwork(kBannerToken);
}

void NyStaRecord::OnEventAdRewarded(ZVSta::AdType adType) {
  if (adType == ZVSta::AdType::Rewardedvideo) TrackForSocialNetwork(kRewardToken);
}
