/*
 * Gives the rest of the game one place to subscribe to what the Android side reports. A message
 * arrives at Receive by name and leaves as one of the static events below, either as unchanged
 * text or as values already parsed. The component itself only registers with the bridge on Awake
 * and notes that the game is quitting. Subscribers can therefore register before any receiver
 * exists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/analytics/event_plugins.h"
#include "platform/sdk/zv_iap.h"

// Receives the Android side's named messages and turns them into typed events. The events are
// static, so a subscription does not depend on which receiver delivers.
class PXOlmoMessenger : public engine::Component {
 public:
  // Passes the payload on unchanged.
  using TextEvent = engine::Event<const std::string&>;

  // Platform looks in the scene for an object of this name and creates one if there is none; the
  // bridge registration uses it too. The Android side must address its messages to the same name.
  static constexpr char kObjectName[] = "OlmoMessenger";
  // Platform::OlmoMessenger reads this so as not to build a new receiver while the game shuts
  // down.
  static inline engine::PerRun<bool> applicationIsQuitting;

  static inline TextEvent eventEcpmDidLaunch;
  static inline TextEvent eventConsentDismiss;
  static inline engine::Event<const std::string& /*tag*/, const std::string& /*button*/>
      eventSystemAlert;
  static inline TextEvent eventWillPresentNotification;
  static inline TextEvent eventDidReceiveNotification;
  // Carries whether the answer was "true".
  static inline engine::Event<bool> eventQueryNotificatonSetting;

  static inline TextEvent eventStartInterstitialDidClose;
  static inline TextEvent eventStartInterstitialDidShow;
  static inline TextEvent eventStartInterstitialDidClick;
  static inline TextEvent eventInterstitialDidShow;
  static inline TextEvent eventInterstitialDidClick;
  static inline TextEvent eventInterstitialDidClose;
  static inline TextEvent eventStickeeDidShow;
  static inline TextEvent eventStickeeDidClick;
  static inline TextEvent eventMoreDidShow;
  static inline TextEvent eventMoreDidClick;

  static inline TextEvent eventPlatformLogin;
  static inline TextEvent eventPlatformFriends;
  static inline TextEvent eventPlatformShare;
  static inline TextEvent eventPlatformAppInvite;
  static inline TextEvent eventPlatformGameRequest;
  static inline TextEvent eventPlatformGraphRequest;
  static inline TextEvent eventPlatformPromotionCode;
  static inline TextEvent eventOlmoShareResult;
  static inline TextEvent eventOlmoPermissionResult;

  // Carries false for every answer but "true", so a subscriber hears of a failed setup as well.
  static inline engine::Event<bool /*isIabSupported*/> eventIabSetupFinished;
  static inline engine::Event<const ZVPurchase&> eventIabRestoreFinished;
  // The failure comes as raw text, while a successful restore comes as a parsed purchase.
  static inline TextEvent eventIabRestoreFailed;
  // Raised for success and failure alike. On failure the purchase holds only its product id.
  static inline engine::Event<const ZVPurchase&, const std::string& /*error, empty on success*/>
      eventIabPurchaseFinished;
  static inline TextEvent eventIabValidateFinished;
  // An empty list means that the Android side reported none.
  static inline engine::Event<const std::vector<ZVPurchase>&> eventIabSubscriptions;

  // The amount to add, not a new balance. Without a subscriber it is dropped with an error in the
  // log.
  static inline engine::Event<int> eventTapjoyAddCurrency;
  static inline TextEvent eventTapjoyContentReady;
  static inline TextEvent eventTapjoyContentDidAppear;
  static inline TextEvent eventTapjoyContentDidDisappear;

  // The ad events from here to eventRewardedVideoShown are raised after ZVAd has handled the same
  // message.
  static inline TextEvent eventBbannerShown;
  static inline TextEvent eventNativeAdShown;
  static inline TextEvent eventInterstitialShown;
  static inline TextEvent eventInterstitialClicked;
  static inline TextEvent eventInterstitialDismissed;
  static inline TextEvent eventRewardedVideoShown;
  // Comes from the message videoDismiss, apart from the ad steps that go to ZVAd; some dismissals
  // raise no result.
  static inline engine::Event<bool /*watched*/> eventRewardedVideoResult;
  static inline TextEvent eventNativeXDismissed;
  static inline TextEvent eventBannerDidLoad;

  static inline TextEvent eventFirebaseShortUrl;
  static inline engine::Event<ZVFirebase::MatchType, const std::string& /*url*/>
      eventFirebaseDynamicLink;

  static inline TextEvent eventCloudAuth;
  static inline TextEvent eventCloudPullData;
  static inline TextEvent eventCloudPushData;
  static inline TextEvent eventCloudPullDeviceData;
  static inline TextEvent eventCloudPushDeviceData;
  static inline TextEvent eventNetworkInfo;

  // A name that it does not know is ignored.
  static void Receive(const std::string& message, const std::string& payload);
  // The one message that the game also sends to itself.
  static void onInterstitialDismissed(const std::string& payload);

 private:
  void Awake() override;
  void OnApplicationQuit() override { *applicationIsQuitting = true; }
};

// The receiver under the name by which a scene may carry it.
class OlmoMessenger final : public PXOlmoMessenger {};
