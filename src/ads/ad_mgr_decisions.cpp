// The ad manager's decisions: what a placement may show now.

#include "ads/ad_mgr.h"
#include "engine/core/log.h"
#include "framework/defines/common_data_mgr.h"
#include "framework/utils.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/sdk/zv_cb.h"
#include "platform/sdk/zv_sta.h"

namespace {

uint32_t MaskOf(AdGrade grade) { return static_cast<uint32_t>(grade); }

}  // namespace

int ADMgr::currentLevel() const { return Utils::NextCount(CommonDataMgr::S().totalWinCount()); }

AdType ADMgr::GetBannerType(AdId id) {
  const bool allowed = !KVJni::IsLowEndDevice() && !KVJni::IsIAPNoAD() && IsOpen(id);
  // CoolDownTime stands for any refusal by the rules. Banners never answer None, so AskForABanner
  // records no no-fill.
  return allowed ? AdType::Banner : AdType::CoolDownTime;
}

AdType ADMgr::GetInterstitialADType(AdId id) {
  // A placement without a delay is refused even when it is open and an ad is cached.
  if (!MayInterrupt(id) || !adConfig.GetAdDelay(id)) return AdType::CoolDownTime;
  return Fill(id, m_interNoFills, &ADMgr::FillInterstitial);
}

AdType ADMgr::GetVideoADType(AdId id) {
  const bool capped =
      CommonDataMgr::S().todayWatchVideoCount() >= adConfig.GetOneDayMaxVideoCount();
  // Reaching the limit is enough: with a maximum of 5 the sixth video is refused. Unlike
  // MayInterrupt, this does not ask whether another ad is on screen.
  if (!IsOpen(id) || capped || IsCoolingDown(id)) return AdType::CoolDownTime;
  return Fill(id, m_videoNoFills, &ADMgr::FillVideo);
}

AdType ADMgr::GetCrossPromotionADType(AdId id) {
  if (!MayInterrupt(id)) return AdType::CoolDownTime;
  return ZVCB::HasInterstitial() ? AdType::CrossPromotion : AdType::None;
}

bool ADMgr::AskForABanner(AdId id, bool recordNoFill) {
  return Offer(id, GetBannerType(id), ZVSta::AdType::Banner, recordNoFill);
}

bool ADMgr::AskForAnInterstitial(AdId id, bool recordNoFill) {
  return Offer(id, GetInterstitialADType(id), ZVSta::AdType::Interstitial, recordNoFill);
}

bool ADMgr::AskForAVideo(AdId id, bool recordNoFill) {
  return Offer(id, GetVideoADType(id), ZVSta::AdType::Rewardedvideo, recordNoFill);
}

bool ADMgr::Offer(AdId id, AdType decision, ZVSta::AdType kind, bool recordNoFill) {
  // None means the rules allowed an ad but none was found. The flag governs the statistic alone:
  // Fill remembers the miss either way, so merely asking can move a policy on to another cell in a
  // later deal.
  if (decision == AdType::None && recordNoFill) ZVSta::OnAdPresent(TokenOf(id), kind, false);
  return decision != AdType::None && decision != AdType::CoolDownTime;
}

int ADMgr::GetCoolDownTime(AdId id) {
  return m_coolDowns.SecondsLeft(adConfig.GetAdCoolDownPolicy(id));
}

bool ADMgr::IsOpen(AdId id) { return adConfig.GetAdSwitchConfig(id) && HasReachedOpenLevel(id); }

bool ADMgr::IsCoolingDown(AdId id) {
  return m_coolDowns.IsRunning(adConfig.GetAdCoolDownPolicy(id));
}

bool ADMgr::MayInterrupt(AdId id) {
  return IsOpen(id) && !ZVAd::IsAdPresent() && !IsCoolingDown(id);
}

AdType ADMgr::Fill(AdId id, AdNoFillMemory& memory, CellWalk walk) {
  const auto policy = adConfig.GetAdFillPolicy(id);
  if (!policy) return AdType::None;
  // The walk needs a cell, so an empty policy ends here and leaves no trace in the memory.
  if (policy->sortedAdPolicieCells.empty()) {
    engine::LogError("No Ad Policy For AD: " + std::to_string(static_cast<int>(id)));
    return AdType::None;
  }
  const AdType filled = (this->*walk)(id, memory.ChooseCell(*policy));
  // Remembered after the walk, so a miss affects later choices and not the one just made.
  if (filled == AdType::None) memory.Remember(*policy);
  return filled;
}

AdType ADMgr::FillInterstitial(AdId id, const AdFillPolicyCell& cell) {
  // The order of the entries is the order of preference: the first that can be served wins.
  for (const auto [type, grade] : cell.entries) {
    if (type == AdType::Interstitial && HasInterstitial(id, grade)) return type;
    // Asked under its own id, so its own switch, level and cool-down must allow it as well.
    if (type == AdType::CrossPromotion && GetCrossPromotionADType(AdId::CrossPromotion) == type) {
      return type;
    }
  }
  return AdType::None;
}

bool ADMgr::HasInterstitial(AdId id, AdGrade grade) {
  const int64_t platforms = adConfig.GetAdPlatformFilter(id);
  // The count covers cached interstitials of every grade. If two are required, a single one is
  // refused even when its grade fits.
  return ZVAd::AdCacheCount(ZVAd::AdType::Interstitial) >= adConfig.GetAdRequireNums(id) &&
         ZVAd::HasAdWithGrades(MaskOf(grade), kInterstitialPlacement) &&
         (platforms == AdConfig::kAnyPlatform ||
          ZVAd::HasAdWithPlatforms(kInterstitialPlacement, platforms));
}

AdType ADMgr::FillVideo(AdId /*id*/, const AdFillPolicyCell& cell) {
  std::map<AdType, int64_t> cached;
  for (const auto& entry : cell.entries) {
    if (!MayServeAsVideo(entry)) continue;
    // The cell must hold a required count for each type that gets this far, as at() does not
    // supply a default.
    const int required = cell.adRequireNums.at(entry.type);
    // MayServeAsVideo has just found one, so there is nothing to count.
    if (required == 1) return entry.type;

    const auto kind = entry.type == AdType::RewardedVideo ? ZVAd::AdType::RewardedVideo
                                                          : ZVAd::AdType::Interstitial;
    cached[entry.type] += ZVAd::AdCacheCountWithGrades(kind, MaskOf(entry.grade));
    // Counts add up per type across grades. With 3 required, a first entry that finds 1 goes on,
    // and a second that finds 2 reaches the total and is chosen.
    if (cached[entry.type] >= required) return entry.type;
  }
  return AdType::None;
}

bool ADMgr::MayServeAsVideo(const AdFillPolicyCell::Entry& entry) {
  if (entry.type == AdType::RewardedVideo) {
    return ZVAd::HasAdWithGrades(MaskOf(entry.grade), kVideoPlacement);
  }
  // A cross-promotion will not do: it never reports the dismissal that pays the reward.
  return entry.type == AdType::Interstitial && !SDKAdjust::IsOrganic() &&
         GetInterstitialADType(AdId::VideoSubstitute) == AdType::Interstitial &&
         ZVAd::HasAdWithGrades(MaskOf(entry.grade), kInterstitialPlacement);
}
