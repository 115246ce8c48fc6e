/*
 * Shows interstitials, cross-promotions and videos, and tells listeners how they ended. A show
 * method asks for a decision, posts the request on a timer behind an overlay, and stamps the
 * cool-down at once instead of at the dismissal. Handlers for the outcome are added for each show
 * and remove themselves when they run, so that one outcome is handled once. The subscriptions made
 * in the constructor last, and serve statistics, the overlay and news of loaded ads. Rewards go to
 * the listener added last, after which the fill listeners hear that offers may have changed.
 */
#include "ads/ad_mgr.h"

#include "features/tasks/tasks_mgr.h"
#include "framework/defines/common_data_mgr.h"
#include "framework/loc.h"
#include "framework/timer/timer.h"
#include "framework/utils.h"
#include "platform/analytics/ny_sta_record.h"
#include "platform/bridge/px_olmo_messenger.h"
#include "platform/sdk/zv_cb.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/ui_mgr.h"

namespace {

using Messenger = PXOlmoMessenger;

// The lock outlasts the request, so that the video is up before a tap could claim its reward.
constexpr float kVideoRequestDelay = 0.6f;
constexpr float kVideoLock = 0.8f;
constexpr float kSubstituteLoadingDuration = 0.6f;

void OpenOverlay(float lockDuration, engine::Action onTap = nullptr) {
  UIMgr::S().ShowADBreak(true, lockDuration, std::move(onTap));
}

void CloseOverlay() { UIMgr::S().ShowADBreak(false, 0, nullptr); }

// Kinds that the statistics do not know give no value, and AdPresentCallback then records nothing.
std::optional<ZVSta::AdType> StatisticsKindOf(ZVAd::AdType adType) {
  switch (adType) {
    case ZVAd::AdType::Banner:
      return ZVSta::AdType::Banner;
    case ZVAd::AdType::Bbanner:
      return ZVSta::AdType::Bbanner;
    case ZVAd::AdType::Interstitial:
      return ZVSta::AdType::Interstitial;
    case ZVAd::AdType::RewardedVideo:
      return ZVSta::AdType::Rewardedvideo;
    case ZVAd::AdType::Native:
      return ZVSta::AdType::Native;
    default:
      return std::nullopt;
  }
}

}  // namespace

ADMgr::ADMgr() {
  ZVAd::eventPresent.Add(this, &ADMgr::AdPresentCallback);
  ZVAd::eventDismiss.Add(this, &ADMgr::AdDismissCallback);
  ZVAd::eventLoad.Add(this, &ADMgr::AdLoadCallback);
  ZVAd::eventClick.Add(this, &ADMgr::AdClickCallback);
  ZVAd::eventReward.Add(this, &ADMgr::AdRewardedCallback);
}

// Both shows take the token before they decide, also when the answer is that nothing shows.
bool ADMgr::ShowInterstitialAD(AdId id, float loadingDuration) {
  const std::string token = TokenOf(id);
  switch (GetInterstitialADType(id)) {
    case AdType::Interstitial:
      StartInterstitial(id, token, loadingDuration);
      StampCoolDown(id, AdType::Interstitial);
      break;
    case AdType::CrossPromotion:
      // The cross-promotion is judged and stamped under its own id, so the cool-down of the
      // placement that asked is not started.
      if (!ShowCrossPromotion(AdId::CrossPromotion, loadingDuration)) return false;
      // Drops a handler left by an earlier interstitial, as this show does not end through that
      // event.
      Messenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialDismiss);
      break;
    case AdType::None:
      // Only None counts as a no-fill. A placement held back by its rules lands in the default
      // case and is not reported.
      ReportNoFill(token, ZVSta::AdType::Interstitial, kInterstitialPlacement);
      return false;
    default:
      return false;
  }
  // Any success wipes the counts of all interstitial policies, not just the one that was used.
  m_interNoFills.Clear();
  return true;
}

void ADMgr::StartInterstitial(AdId id, const std::string& token, float loadingDuration) {
  // The filter is read now, while the request runs later. Everything it needs is captured by
  // value, because the caller's strings are gone by then.
  const auto request = [this, token, platforms = adConfig.GetAdPlatformFilter(id)] {
    Messenger::eventInterstitialDismissed.Add(this, &ADMgr::OnInterstitialDismiss);
    if (platforms == AdConfig::kAnyPlatform) {
      ZVAd::ShowADMobInterstitialOnly(token, kInterstitialPlacement);
    } else {
      ZVAd::ShowAdWithPlatforms(token, kInterstitialPlacement, platforms);
    }
  };
  // Two timers follow each other: with a delay of 1 and a loading duration of 0.3 the overlay
  // opens after 1 second and the request goes out after 1.3.
  const auto load = [this, request, loadingDuration] {
    Korva::Timer::S()->Post2Really(this, request, loadingDuration);
    OpenOverlay(loadingDuration);
  };
  Korva::Timer::S()->Post2Really(this, load, adConfig.GetAdDelay(id).value_or(0));
}

bool ADMgr::ShowCrossPromotion(AdId id, float loadingDuration) {
  if (GetCrossPromotionADType(id) != AdType::CrossPromotion) return false;
  const auto request = [this] {
    // Cross-promotions come through ZVCB and end with an event of their own, so their handler
    // closes the overlay itself.
    Messenger::eventInterstitialDidClose.Add(this, &ADMgr::OnCrossPromotionDismiss);
    ZVCB::ShowInterstitial("");
  };
  Korva::Timer::S()->Post2Really(this, request, loadingDuration);
  OpenOverlay(loadingDuration);
  StampCoolDown(id, AdType::CrossPromotion);
  return true;
}

bool ADMgr::ShowVideoAD(AdId id, bool showNoAdAlert) {
  const std::string token = TokenOf(id);
  const AdType decision = GetVideoADType(id);
  if (decision == AdType::RewardedVideo) {
    StartVideo(token);
  } else if (decision == AdType::Interstitial) {
    if (!ShowInterstitialAD(AdId::VideoSubstitute, kSubstituteLoadingDuration)) return false;
    // Must come before the next line, since it removes that same handler along with the one for
    // videos.
    StopAwaitingVideo();
    Messenger::eventInterstitialDismissed.Add(this, &ADMgr::OnInterstitialAltVideoDismiss);
  } else {
    // The alert appears for any refusal, cool-downs included, while the report below is for None
    // alone.
    if (showNoAdAlert) CommonAlertDialog::ShowWarning(Loc::Get("video is not available"));
    if (decision == AdType::None)
      ReportNoFill(token, ZVSta::AdType::Rewardedvideo, kVideoPlacement);
    return false;
  }
  // The placement that asked starts its cool-down even when an interstitial stood in.
  StampCoolDown(id, AdType::RewardedVideo);
  m_videoNoFills.Clear();
  return true;
}

void ADMgr::StartVideo(const std::string& token) {
  // A video that never comes is not the player's fault: tapping the overlay away pays.
  OpenOverlay(kVideoLock, Guard([this] { OnVideoDismiss(true); }));
  // Clears what an earlier show left waiting, so that one outcome cannot pay twice.
  StopAwaitingVideo();
  Messenger::eventRewardedVideoResult.Add(this, &ADMgr::OnVideoDismiss);
  const auto request = [token] { ZVAd::ShowVideoOnly(token); };
  Korva::Timer::S()->Post2Really(this, request, kVideoRequestDelay);
}

void ADMgr::StopAwaitingVideo() {
  Messenger::eventRewardedVideoResult.Remove(this, &ADMgr::OnVideoDismiss);
  Messenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialAltVideoDismiss);
}

std::string ADMgr::TokenOf(AdId id) const {
  return ZVSta::GetToken(static_cast<int>(id), currentLevel());
}

// Used when a show fails. Questions that show nothing go through Offer, which records the
// statistic without touching the placement.
void ADMgr::ReportNoFill(const std::string& token, ZVSta::AdType kind, const char* placement) {
  ZVSta::OnAdPresent(token, kind, false);
  ZVAd::EnablePlacementSubs(placement);
}

// What a cool-down holds back is on offer again the moment it ends, as a fill would make it, so
// the screens that offer it hear of it then.
void ADMgr::StampCoolDown(AdId id, AdType kind) {
  const AdCoolDownPolicy policy = adConfig.GetAdCoolDownPolicy(id);
  m_coolDowns.Stamp(policy);
  const int seconds = m_coolDowns.SecondsLeft(policy);
  // Policies that count deals, or nothing at all, give 0 here and need no timer.
  if (seconds <= 0) return;
  Korva::Timer& timer = *Korva::Timer::S();
  // Timers are kept by policy name, which placements may share. Were a 30-second cool-down stamped
  // at 0 and again at 20, the first timer would announce its end at 30 with 20 seconds still to
  // run.
  if (const auto running = m_coolDownEnds.find(policy.cdName); running != m_coolDownEnds.end()) {
    timer.Cancel(running->second);
  }
  m_coolDownEnds[policy.cdName] = timer.Post2Really(
      this, [this, kind] { NotifyFillChanged(kind); }, static_cast<float>(seconds));
}

void ADMgr::OnVideoDismiss(bool result) {
  // A tap on the overlay also ends here, so removing the handler keeps a late result from paying a
  // second time.
  Messenger::eventRewardedVideoResult.Remove(this, &ADMgr::OnVideoDismiss);
  // The tasks hear of the video before the screen that showed it is paid.
  if (result) TasksMgr::S().OnWatchVideo();
  // Has to precede the payment, which takes the listener off the list. A video that nobody waits
  // for does not count towards the daily limit.
  if (result && HasRewardListener()) CountVideo();
  PayLastListener(result, AdType::RewardedVideo);
  NotifyFillChanged(AdType::RewardedVideo);
}

void ADMgr::OnInterstitialAltVideoDismiss(Token) {
  Messenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialAltVideoDismiss);
  TasksMgr::S().OnWatchVideo();
  // Unlike a video's result, this dismissal counts whether or not a listener waits, and always
  // pays as a success.
  CountVideo();
  PayLastListener(true, AdType::Interstitial);
  NotifyFillChanged(AdType::Interstitial);
}

void ADMgr::OnInterstitialDismiss(Token) {
  Messenger::eventInterstitialDismissed.Remove(this, &ADMgr::OnInterstitialDismiss);
  NotifyFillChanged(AdType::Interstitial);
}

void ADMgr::OnCrossPromotionDismiss(Token) {
  Messenger::eventInterstitialDidClose.Remove(this, &ADMgr::OnCrossPromotionDismiss);
  CloseOverlay();
}

void ADMgr::CountVideo() {
  CommonDataMgr& data = CommonDataMgr::S();
  data.SetTodayWatchVideoCount(Utils::NextCount(data.todayWatchVideoCount()));
}

void ADMgr::AddRewardVideoListener(AdId id, const engine::Owner* owner,
                                   OnRewardVideoCallback listener) {
  // One listener per placement: adding again replaces the old one and moves it to the end, where
  // it is the next to be paid.
  RemoveRewardVideoListener(id);
  m_allRewardVideoListeners.push_back({id, owner, std::move(listener)});
}

void ADMgr::RemoveRewardVideoListener(AdId id) {
  std::erase_if(m_allRewardVideoListeners, [id](const auto& group) { return group.adId == id; });
}

bool ADMgr::HasRewardListener() {
  // Entries whose owner is gone are dropped first, so the last one left is live when
  // PayLastListener takes it.
  std::erase_if(m_allRewardVideoListeners, [](const auto& group) { return !group.owner; });
  return !m_allRewardVideoListeners.empty();
}

// The listener leaves the list first, as it may well add or remove listeners itself.
void ADMgr::PayLastListener(bool result, AdType adType) {
  if (!HasRewardListener()) return;
  const auto listener = std::move(m_allRewardVideoListeners.back().listener);
  m_allRewardVideoListeners.pop_back();
  listener(result, adType);
}

int ADMgr::AddAdFillChangedListener(const engine::Owner* owner, OnAdFillChangedCallback listener) {
  std::erase_if(m_allAdFillListeners, [](const auto& entry) { return !entry.second.owner; });
  // Ids start at 1, which leaves 0 free to mean "no listener".
  m_allAdFillListeners[++m_currentAdFillListenerID] = {owner, std::move(listener)};
  return m_currentAdFillListenerID;
}

void ADMgr::RemoveAdFillChangedListener(int id) { m_allAdFillListeners.erase(id); }

void ADMgr::NotifyFillChanged(AdType adType) {
  // Works on a copy, since a listener may add or remove others. Those removed during the round, or
  // whose owner has gone, are skipped; those added wait for the next.
  const auto listeners = m_allAdFillListeners;
  for (const auto& [id, entry] : listeners) {
    if (entry.owner && m_allAdFillListeners.contains(id)) entry.listener(adType);
  }
}

void ADMgr::AdPresentCallback(ZVAd::AdType adType, Token, const std::string&) {
  if (const auto kind = StatisticsKindOf(adType)) NyStaRecord::OnEventAdPresent(*kind);
}

void ADMgr::AdDismissCallback(ZVAd::AdType adType, Token, const std::string&) {
  // The overlay closes here whatever the outcome, while rewards are settled by the messenger's
  // events.
  if (adType == ZVAd::AdType::RewardedVideo || adType == ZVAd::AdType::Interstitial) CloseOverlay();
}

void ADMgr::AdLoadCallback(ZVAd::AdType adType, Token, const std::string&) {
  if (adType == ZVAd::AdType::RewardedVideo) NotifyFillChanged(AdType::RewardedVideo);
  if (adType == ZVAd::AdType::Interstitial) NotifyFillChanged(AdType::Interstitial);
}

void ADMgr::AdClickCallback(ZVAd::AdType adType, Token, const std::string&) {
  if (adType == ZVAd::AdType::Interstitial)
    NyStaRecord::OnEventAdClick(ZVSta::AdType::Interstitial);
}

void ADMgr::AdRewardedCallback(ZVAd::AdType, Token, const std::string&) {
  // Records the statistic only; the payout comes from OnVideoDismiss.
  NyStaRecord::OnEventAdRewarded(ZVSta::AdType::Rewardedvideo);
}
