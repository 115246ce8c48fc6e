/*
 * Routes each named message from the Android side through three tables, searched in turn: messages
 * converted to typed values, messages forwarded as text, and ad messages that pass through ZVAd.
 * The first table holding the name wins, so a name belongs in one table only. Handlers read the
 * payload, then raise the matching static event of PXOlmoMessenger or call the wrapper concerned.
 * A new message needs a row here and, if the game is to hear of it, an event in the header.
 */
#include "platform/bridge/px_olmo_messenger.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/bridge/bridge.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/bridge/payload.h"
#include "platform/sdk/zv_ad.h"
#include "platform/sdk/zv_cb.h"
#include "platform/services/ny_app_config.h"

namespace {

using PX = PXOlmoMessenger;
using enum ZVAd::AdType;

// The subscriber test comes first so that nothing is parsed for nobody. A blank payload such as
// "{}" is dropped quietly, while broken JSON is logged by ParsePayload.
void OnSystemAlert(const std::string& payload) {
  if (PX::eventSystemAlert.Empty() || IsBlankPayload(payload)) return;
  if (const JsonNode data = ParsePayload(payload)) {
    PX::eventSystemAlert(data["tag"].AsString(), data["button"].AsString());
  }
}

void OnNotificationSetting(const std::string& payload) {
  // Only the exact text "true" counts as enabled; an empty text or "1" reports false.
  PX::eventQueryNotificatonSetting(payload == "true");
}

// "1" reports a watched video, "2" raises no event at all, and any other text, even an empty one,
// reports false.
void OnVideoDismiss(const std::string& payload) {
  if (payload != "2") PX::eventRewardedVideoResult(payload == "1");
}

void OnDataChanged(const std::string& payload) {
  if (IsBlankPayload(payload)) return;
  const JsonNode data = ParsePayload(payload);
  // The payload names its own kind in "key", and the whole node, not a part of it, goes to the
  // handler. Any other key is ignored.
  const std::string key = data["key"].AsString();
  if (key == "ab_code") ZVABTest::OnABDataDidChange(key, data);
  if (key == "attribution") SDKAdjust::OnAttributionChanged(key, data);
}

void OnBillingReady(const std::string& payload) { PX::eventIabSetupFinished(payload == "true"); }

void OnRestored(const std::string& payload) {
  if (PX::eventIabRestoreFinished.Empty()) return;
  // A payload from which no purchase can be read raises no event, so a subscriber may rely on
  // getting a purchase.
  if (const auto purchase = ZVPurchase::Parse(payload)) PX::eventIabRestoreFinished(*purchase);
}

void OnPurchased(const std::string& payload) {
  if (PX::eventIabPurchaseFinished.Empty()) return;
  // The empty error is what marks success for subscribers, who get failures through the same
  // event.
  if (const auto purchase = ZVPurchase::Parse(payload)) PX::eventIabPurchaseFinished(*purchase, "");
}

// Here the payload is the bare product id, not JSON. The purchase passed on has nothing else
// filled in, so a subscriber must look at the error before its other fields.
void OnPurchaseFailed(const std::string& productId) {
  PX::eventIabPurchaseFinished({.productId = productId}, "failed");
}

void OnSubscriptions(const std::string& payload) {
  if (PX::eventIabSubscriptions.Empty()) return;
  // Blank is a real answer here, not a missing one: "[]" raises the event with an empty list, so
  // subscribers learn that there are no subscriptions. Text that is not JSON raises nothing, which
  // keeps a bad message from looking like that answer.
  if (IsBlankPayload(payload)) {
    PX::eventIabSubscriptions({});
  } else if (const JsonNode list = ParsePayload(payload)) {
    PX::eventIabSubscriptions(ZVPurchase::ParseList(list));
  }
}

void OnFreeCurrency(const std::string& payload) {
  // Unlike the other handlers, a missing subscriber is an error, because the amount is not kept
  // and would be lost without a trace.
  if (PX::eventTapjoyAddCurrency.Empty()) {
    engine::LogError("addTapjoyCurrency is missing!");
  } else if (const auto amount = engine::ParseInt(payload)) {
    PX::eventTapjoyAddCurrency(*amount);
  } else {
    engine::LogError("addTapjoyCurrency: the amount is not an integer");
  }
}

void OnDynamicLink(const std::string& payload) {
  if (PX::eventFirebaseDynamicLink.Empty()) return;
  const JsonNode data = ParsePayload(payload);
  // Both fields are required; with either one absent the link is dropped without a log entry.
  if (!data["matchType"] || !data["url"]) return;
  // The number is cast straight to the enum, so the values of ZVFirebase::MatchType must agree
  // with those the Android side sends.
  PX::eventFirebaseDynamicLink(static_cast<ZVFirebase::MatchType>(data["matchType"].AsInt()),
                               data["url"].AsString());
}

void OnAppQuit(const std::string& /*payload*/) { engine::App::Quit(); }

// Messages whose payload is read before anyone hears of it.
struct ConvertedMessage {
  std::string_view name;
  // A plain function pointer, which lets the table be constexpr and hold static methods of other
  // wrappers beside the local handlers.
  void (*handle)(const std::string& payload);
};
// Names are compared exactly, letter case included. They must be spelled as the Android side sends
// them, "onQueryNotificatonSetting" among them.
constexpr ConvertedMessage kConvertedMessages[] = {
    {"systemAlertDidDismiss", OnSystemAlert},
    {"onQueryNotificatonSetting", OnNotificationSetting},
    {"videoDismiss", OnVideoDismiss},
    {"moreDidRefresh", ZVCB::OnMoreReadyMessage},
    {"onDataDidChange", OnDataChanged},
    {"onIabSetupFinished", OnBillingReady},
    {"productRestoreSucceeded", OnRestored},
    {"productPurchaseSucceeded", OnPurchased},
    {"productPurchaseFailed", OnPurchaseFailed},
    {"onSubscriptions", OnSubscriptions},
    {"addTapjoyCurrency", OnFreeCurrency},
    {"onFirebaseDynamicLink", OnDynamicLink},
    {"onAppQuit", OnAppQuit},
};

struct ForwardedMessage {
  std::string_view name;
  // A reference to a static event, not a copy: raising it reaches the subscribers registered on
  // PXOlmoMessenger.
  const PX::TextEvent& event;
};
constexpr ForwardedMessage kForwardedMessages[] = {
    {"onEcpmLaunched", PX::eventEcpmDidLaunch},
    {"onConsentDismissWithResult", PX::eventConsentDismiss},
    {"willPresentNotification", PX::eventWillPresentNotification},
    {"didReceiveNotification", PX::eventDidReceiveNotification},
    {"startInterstitialDidClose", PX::eventStartInterstitialDidClose},
    {"startInterstitialDidShow", PX::eventStartInterstitialDidShow},
    {"startInterstitialDidClick", PX::eventStartInterstitialDidClick},
    {"interstitialDidShow", PX::eventInterstitialDidShow},
    {"interstitialDidClick", PX::eventInterstitialDidClick},
    {"interstitialDidClose", PX::eventInterstitialDidClose},
    {"stickeeDidShow", PX::eventStickeeDidShow},
    {"stickeeDidClick", PX::eventStickeeDidClick},
    {"moreDidShow", PX::eventMoreDidShow},
    {"moreDidClick", PX::eventMoreDidClick},
    {"productRestoreFailed", PX::eventIabRestoreFailed},
    {"productValidateSucceeded", PX::eventIabValidateFinished},
    {"onCloudAuth", PX::eventCloudAuth},
    {"onCloudPullData", PX::eventCloudPullData},
    {"onCloudPushData", PX::eventCloudPushData},
    {"onCloudPullDeviceData", PX::eventCloudPullDeviceData},
    {"onCloudPushDeviceData", PX::eventCloudPushDeviceData},
    {"onNetworkInfo", PX::eventNetworkInfo},
    {"tapjoyContentIsReady", PX::eventTapjoyContentReady},
    {"tapjoyContentDidAppear", PX::eventTapjoyContentDidAppear},
    {"tapjoyContentDidDisappear", PX::eventTapjoyContentDidDisappear},
    {"onFBLogin", PX::eventPlatformLogin},
    {"onFBFriends", PX::eventPlatformFriends},
    {"onFBShare", PX::eventPlatformShare},
    {"onFBAppInvite", PX::eventPlatformAppInvite},
    {"onFBGameRequest", PX::eventPlatformGameRequest},
    {"onFBGraphRequest", PX::eventPlatformGraphRequest},
    {"onFBPromotionCode", PX::eventPlatformPromotionCode},
    {"onOlmoShareResult", PX::eventOlmoShareResult},
    {"onRequestPermissionsResult", PX::eventOlmoPermissionResult},
    {"onNativeXDismissed", PX::eventNativeXDismissed},
    {"adDidLoad", PX::eventBannerDidLoad},
    {"onFirebaseShortUrl", PX::eventFirebaseShortUrl},
};

// The life of an ad goes to the ad wrapper first; some steps have an event of their own as well.
struct AdMessage {
  std::string_view name;
  void (*handle)(ZVAd::AdType adType, const std::string& payload);
  ZVAd::AdType adType;
  // Null when the ad wrapper alone is to hear of the step, as for onBannerShown.
  const PX::TextEvent* event = nullptr;
};
// One handler serves several ad types, so the type in the row is all that tells it which ad the
// message is about. A row with the wrong type would compile and credit the step to another ad.
constexpr AdMessage kAdMessages[] = {
    {"onBannerLoaded", ZVAd::OnAdLoadMessage, Banner},
    {"onBbannerLoaded", ZVAd::OnAdLoadMessage, Bbanner},
    {"onNativeAdLoaded", ZVAd::OnAdLoadMessage, Native},
    {"onInterstitialLoaded", ZVAd::OnAdLoadMessage, Interstitial},
    {"onRewardedVideoLoaded", ZVAd::OnAdLoadMessage, RewardedVideo},
    {"onSplashAdDidLoad", ZVAd::OnAdLoadMessage, Splash},
    {"onBannerShown", ZVAd::OnAdPresentMessage, Banner},
    {"onBannerClicked", ZVAd::OnAdClickMessage, Banner},
    {"onBbannerShown", ZVAd::OnAdPresentMessage, Bbanner, &PX::eventBbannerShown},
    {"onBbannerClicked", ZVAd::OnAdClickMessage, Bbanner},
    {"onNativeAdShown", ZVAd::OnAdPresentMessage, Native, &PX::eventNativeAdShown},
    {"onNativeAdClicked", ZVAd::OnAdClickMessage, Native},
    {"onInterstitialShown", ZVAd::OnAdPresentMessage, Interstitial, &PX::eventInterstitialShown},
    {"onInterstitialClicked", ZVAd::OnAdClickMessage, Interstitial, &PX::eventInterstitialClicked},
    {"onInterstitialDismissed", ZVAd::OnAdDismissMessage, Interstitial,
     &PX::eventInterstitialDismissed},
    {"onRewardedVideoShown", ZVAd::OnAdPresentMessage, RewardedVideo, &PX::eventRewardedVideoShown},
    {"onRewardedVideoClicked", ZVAd::OnAdClickMessage, RewardedVideo},
    {"onRewardedVideoCompleted", ZVAd::OnAdRewardMessage, RewardedVideo},
    {"onRewardedVideoDismissed", ZVAd::OnAdDismissMessage, RewardedVideo},
    {"onSplashAdDidShown", ZVAd::OnAdPresentMessage, Splash},
    {"onSplashAdDidClicked", ZVAd::OnAdClickMessage, Splash},
    {"onSplashAdDidDismissed", ZVAd::OnAdDismissMessage, Splash},
};

// A linear search that works for the three row types because each has a member called name. The
// pointer returned points into the table itself, which lives as long as the program.
template <class Message, size_t kCount>
const Message* Find(const Message (&table)[kCount], std::string_view name) {
  const Message* found = std::ranges::find(table, name, &Message::name);
  return found == std::end(table) ? nullptr : found;
}

}  // namespace

// Registers under the object's name, the address by which the bridge finds the receiver. Until
// this has run, no receiver of this class is registered for messages.
void PXOlmoMessenger::Awake() { engine::SetBridgeReceiver(kObjectName, *this, Receive); }

void PXOlmoMessenger::Receive(const std::string& message, const std::string& payload) {
  if (const auto* converted = Find(kConvertedMessages, message)) {
    converted->handle(payload);
  } else if (const auto* forwarded = Find(kForwardedMessages, message)) {
    forwarded->event(payload);
  } else if (const auto* ad = Find(kAdMessages, message)) {
    // The wrapper handles the message before the event is raised, so subscribers run after it has
    // dealt with the step. Both get the same payload.
    ad->handle(ad->adType, payload);
    if (ad->event) (*ad->event)(payload);
  }
}

void PXOlmoMessenger::onInterstitialDismissed(const std::string& payload) {
  // Takes the same path as a message from Android, so the wrapper and the subscribers both see the
  // dismissal.
  Receive("onInterstitialDismissed", payload);
}
