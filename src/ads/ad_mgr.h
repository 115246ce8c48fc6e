#pragma once

#include "ads/ad_config.h"
#include "ads/ad_memory.h"
#include "framework/singleton/singleton.h"
#include "platform/bridge/kv_jni.h"
#include "platform/sdk/zv_ad.h"
#include "platform/sdk/zv_sta.h"

// Decides whether a placement may show an ad now, shows it, and pays rewarded videos out.
//   if (ADMgr::S().ShowVideoAD(id, true)) {
//     ADMgr::S().AddRewardVideoListener(id, this, &Shop::OnVideoDismiss);
//   }
class ADMgr : public Korva::TSingleton<ADMgr> {
 public:
  using AdType = ::AdType;
  using AdGrade = ::AdGrade;
  using AdConfig = ::AdConfig;
  // The type is Interstitial when one stood in for the video.
  using OnRewardVideoCallback = std::function<void(bool result, AdType adType)>;
  using OnAdFillChangedCallback = std::function<void(AdType adType)>;

  // How long the overlay covers the screen before a forced ad.
  static constexpr float kLoadingDuration = 0.3f;

  ADMgr();

  // The level of every ad rule: the win count plus 1.
  int currentLevel() const;
  bool HasReachedOpenLevel(AdId id) { return currentLevel() >= adConfig.GetAdOpenLevelConfig(id); }

  AdType GetBannerType(AdId id);
  AdType GetInterstitialADType(AdId id);
  AdType GetVideoADType(AdId id);
  AdType GetCrossPromotionADType(AdId id);
  bool AskForABanner(AdId id, bool recordNoFill = false);
  bool AskForAnInterstitial(AdId id, bool recordNoFill = false);
  bool AskForAVideo(AdId id, bool recordNoFill = false);
  // Seconds left of a time cool-down; zero or less when none is running.
  int GetCoolDownTime(AdId id);

  void ShowBanner(AdId id);
  void HideBanner();
  // Pauses nest up to four deep.
  void PauseBanner();
  void ResumeBanner();
  void HideBbanner();
  void PauseBbanner();
  void ResumeBbanner();

  // Each answers whether an ad is on its way.
  bool ShowInterstitialAD(AdId id, float loadingDuration = kLoadingDuration);
  bool ShowCrossPromotion(AdId id, float loadingDuration = kLoadingDuration);
  bool ShowVideoAD(AdId id, bool showNoAdAlert);

  // The next outcome goes, once, to the listener added last, whatever its placement. Listeners of
  // both kinds end with their owner.
  void AddRewardVideoListener(AdId id, const engine::Owner* owner, OnRewardVideoCallback listener);
  template <class Target>
  void AddRewardVideoListener(AdId id, Target* owner, void (Target::*method)(bool, AdType)) {
    AddRewardVideoListener(id, owner, std::bind_front(method, owner));
  }
  void RemoveRewardVideoListener(AdId id);

  int AddAdFillChangedListener(const engine::Owner* owner, OnAdFillChangedCallback listener);
  template <class Target>
  int AddAdFillChangedListener(Target* owner, void (Target::*method)(AdType)) {
    return AddAdFillChangedListener(owner, std::bind_front(method, owner));
  }
  void RemoveAdFillChangedListener(int id);

  // True while the ad-break overlay is up.
  bool GetAdIsPresenting() const { return m_adIsPresenting; }
  void SetAdIsPresenting(bool presenting) { m_adIsPresenting = presenting; }

  AdConfig adConfig;

 private:
  struct RewardVideoListenerGroup {
    AdId adId;
    engine::Ref<const engine::Owner> owner;
    OnRewardVideoCallback listener;
  };
  struct AdFillListener {
    engine::Ref<const engine::Owner> owner;
    OnAdFillChangedCallback listener;
  };
  using CellWalk = AdType (ADMgr::*)(AdId, const AdFillPolicyCell&);
  using Token = const std::string&;

  static constexpr char kBbannerPlacement[] = "bbanner_0";
  static constexpr char kVideoPlacement[] = "rewardedvideo_0";
  static constexpr char kInterstitialPlacement[] = "fullscreen_0";

  bool Offer(AdId id, AdType decision, ZVSta::AdType kind, bool recordNoFill);
  bool IsOpen(AdId id);
  bool IsCoolingDown(AdId id);
  bool MayInterrupt(AdId id);
  AdType Fill(AdId id, AdNoFillMemory& memory, CellWalk walk);
  AdType FillInterstitial(AdId id, const AdFillPolicyCell& cell);
  AdType FillVideo(AdId id, const AdFillPolicyCell& cell);
  bool HasInterstitial(AdId id, AdGrade grade);
  bool MayServeAsVideo(const AdFillPolicyCell::Entry& entry);

  std::string TokenOf(AdId id) const;
  void ReportNoFill(const std::string& token, ZVSta::AdType kind, const char* placement);
  void StampCoolDown(AdId id, AdType kind);
  void StartInterstitial(AdId id, const std::string& token, float loadingDuration);
  void StartVideo(const std::string& token);
  void StopAwaitingVideo();
  void CountVideo();
  bool HasRewardListener();
  void PayLastListener(bool result, AdType adType);
  void NotifyFillChanged(AdType adType);

  void OnVideoDismiss(bool result);
  void OnInterstitialAltVideoDismiss(Token token);
  void OnInterstitialDismiss(Token token);
  void OnCrossPromotionDismiss(Token token);
  void AdPresentCallback(ZVAd::AdType adType, Token token, const std::string& platform);
  void AdDismissCallback(ZVAd::AdType adType, Token token, const std::string& platform);
  void AdLoadCallback(ZVAd::AdType adType, Token token, const std::string& platform);
  void AdClickCallback(ZVAd::AdType adType, Token token, const std::string& platform);
  void AdRewardedCallback(ZVAd::AdType adType, Token token, const std::string& platform);

  KVBannerData m_bannerData;
  int m_bannerPausingCount = 0;
  AdType m_currentBBannerType = AdType::None;  // No placement selects either kind yet.
  int m_bbannerPausingCount = 0;
  AdCoolDowns m_coolDowns;
  std::map<std::string, int> m_coolDownEnds;  // The timer of each running cool-down's end.
  AdNoFillMemory m_videoNoFills;
  AdNoFillMemory m_interNoFills;
  std::vector<RewardVideoListenerGroup> m_allRewardVideoListeners;
  std::map<int, AdFillListener> m_allAdFillListeners;
  int m_currentAdFillListenerID = 0;
  bool m_adIsPresenting = false;
};
