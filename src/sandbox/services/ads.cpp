/*
 * Answers the game's questions about ads and shows sample ads and the consent sheet in their
 * place. AddAds registers the methods. A request to present an ad picks the next sample game,
 * draws it and reports each stage back through the bridge with the caller's token. The run's state
 * counts the ads requested and the full-screen ads not yet closed. The order of the messages
 * matters, since each tells the game about one step in an ad's life.
 */
#include "sandbox/json_text.h"
#include "sandbox/screens/screens.h"
#include "sandbox/services/services.h"

namespace sandbox {
namespace {

// Enough for any fill policy that asks for several in reserve.
constexpr int kCachedAds = 9;

struct AdState {
  size_t adsShown = 0;
  int fullScreenAds = 0;
};
engine::PerRun<AdState> s_state;

// Banners, interstitials and videos share the counter, so the games take turns across all kinds.
// After the sixth, 6 % 6 = 0 starts over with the first.
const SampleGame& NextGame() { return kSampleGames[s_state->adsShown++ % kSampleGames.size()]; }

void Report(Str message, Str token) {
  Reply(message, JsonText({{"token", token}, {"platform", "sandbox"}}));
}

// Counts the ad as present from now until it closes.
OnClosed WhilePresent(OnClosed onClosed) {
  // Counted on request, so an ad that still waits behind another cover is present too.
  ++s_state->fullScreenAds;
  return [onClosed = std::move(onClosed)](bool completed) {
    // Lowered before the callback, so that isAdPresent no longer counts this ad when the game
    // hears of the closing.
    --s_state->fullScreenAds;
    onClosed(completed);
  };
}

void PresentInterstitial(Str token) {
  Report("onInterstitialShown", token);
  ShowInterstitial(NextGame(), WhilePresent([token](bool) {
                     Report("onInterstitialDismissed", token);
                     // The next ad counts as loaded as soon as this one closes. The token is empty
                     // because no request belongs to it yet.
                     Report("onInterstitialLoaded", "");
                   }));
}

void PresentVideo(Str token) {
  Report("onRewardedVideoShown", token);
  ShowVideo(NextGame(), WhilePresent([token](bool watched) {
              // Completion is reported before the dismissal, and only for a video played to its
              // end. The other three messages follow in both cases.
              if (watched) Report("onRewardedVideoCompleted", token);
              Reply("videoDismiss", watched ? "1" : "0");
              Report("onRewardedVideoDismissed", token);
              Report("onRewardedVideoLoaded", "");
            }));
}

void PresentCrossPromotion(Str token) {
  // Has message names of its own, carries the bare token instead of JSON, and announces no next
  // ad.
  Reply("interstitialDidShow", token);
  ShowInterstitial(NextGame(),
                   WhilePresent([token](bool) { Reply("interstitialDidClose", token); }));
}

void PresentBanner(bool top, Str token) {
  ShowBanner(NextGame(), top);
  Report("onBannerShown", token);
}

void AskForConsent() {
  ShowSheet({.title = Say("SandboxConsentTitle"),
             .picture = "kit/lock",
             .heading = Say("SandboxConsentHeading"),
             .text = Say("SandboxConsentText"),
             .confirm = {"buttonAccept", Say("SandboxAgree")},
             .cancel = {"buttonCancel", Say("SandboxDecline")}},
            [](bool agreed) { Reply("onConsentDismissWithResult", agreed ? "1" : "0"); });
}

// The answers are fixed when the methods are added and depend on the ads setting alone, not on a
// call's arguments.
void AddCacheQuestions(MethodTable& methods, bool available) {
  methods.Answer<int64_t, Str>("hasAdWithGrades", available);
  methods.Answer<Str, int64_t>("hasAdWithPlatforms", available);
  methods.Answer<int64_t>("cacheCount", available ? kCachedAds : 0);
  methods.Answer<int64_t, int64_t>("cacheCountWithGrades", available ? kCachedAds : 0);
  methods.Answer("hasZorviInterstitialOnly", available);
  methods.Log("cacheStartInterstitial");
  methods.Log<Str, bool>("enableEcpmPlacement");
  methods.Log<Str>("enablePlacementSubs");
}

void AddBanners(MethodTable& methods, bool available) {
  // Asks for the height at each call, as it depends on the screen's present size. Without ads
  // there is no banner and the height is 0.
  methods.On("getAdHeight", [available] { return available ? BannerHeight() : 0.0f; });
  methods.On("showAD", [available](bool visible, bool top, int /*tracker*/, Str token) {
    // A request to show a banner while ads are off ends in HideBanner, which does nothing if there
    // is none.
    visible&& available ? PresentBanner(top, token) : HideBanner();
  });
  // No placement selects a large banner or a native ad, so there are no samples of them.
  methods.Log<Str, bool>("hideBbanner");
  methods.Log<Str, Str>("resumeBbanner");
  methods.Log<Str, Str>("showNativeAd");
  methods.Log<bool>("hideNativeAd");
}

}  // namespace

void AddAds(ClassTable& classes, const Config& config) {
  MethodTable& methods = classes[kMainClass];
  AddCacheQuestions(methods, config.ads);
  AddBanners(methods, config.ads);

  // Banners are not counted, so this stays false while only a banner shows.
  methods.On("isAdPresent", [] { return s_state->fullScreenAds > 0; });
  methods.On("showVideoOnly", PresentVideo);
  methods.On("showZorviInterstitialOnly", PresentCrossPromotion);
  methods.On("showADMobInterstitialOnly", [](Str token, Str) { PresentInterstitial(token); });
  methods.On("showAdWithPlatforms", [](Str token, Str placement, int64_t /*platforms*/) {
    // The start of the placement's name decides: "rewardedvideo1" plays a video, and any other
    // name, even an empty one, gives an interstitial.
    placement.starts_with("rewardedvideo") ? PresentVideo(token) : PresentInterstitial(token);
  });

  methods.Answer("needConsent", config.consent);
  methods.On("showConsent", AskForConsent);
}

// Sends the first loaded messages, without a token. Later ones come from the callbacks of closed
// ads, except for the banner, whose message is sent only here.
void AnnounceAds(const Config& config) {
  if (!config.ads) return;
  for (const char* message : {"onBannerLoaded", "onInterstitialLoaded", "onRewardedVideoLoaded"}) {
    Report(message, "");
  }
}

}  // namespace sandbox
