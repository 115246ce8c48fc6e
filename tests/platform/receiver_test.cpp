/*
 * Sends the messages of the native side by name and checks which events they raise and with what
 * values. Three tables hold the cases: messages passed on as they are, ad messages that go to the
 * ad wrapper first, and messages whose payload is converted. Listeners turn each raised event into
 * a line of text, and TakeHeard returns and clears those lines in the order they were raised. The
 * later tests feed in broken payloads and check how long the receiver object lives.
 */
#include "engine/app.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/bridge/px_olmo_messenger.h"
#include "platform/platform_test.h"
#include "platform/sdk/zv_ad.h"
#include "platform/sdk/zv_cb.h"
#include "platform/sdk/zv_cloud.h"
#include "platform/services/ny_app_config.h"

namespace {

using PX = PXOlmoMessenger;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using enum ZVAd::AdType;

// A message whose payload reaches its event as raw text, without being parsed.
struct PlainMessage {
  const char* name;
  PX::TextEvent& event;
};
const PlainMessage kPlainMessages[] = {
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

// `step` is the word that ListenToAds notes for the wrapper's event. `thenRaises` is the
// receiver's own event, or null where the table expects the wrapper's event alone.
struct AdMessage {
  const char* name;
  const char* step;
  ZVAd::AdType type;
  PX::TextEvent* thenRaises = nullptr;
};
const AdMessage kAdMessages[] = {
    {"onBannerLoaded", "load", Banner},
    {"onBbannerLoaded", "load", Bbanner},
    {"onNativeAdLoaded", "load", Native},
    {"onInterstitialLoaded", "load", Interstitial},
    {"onRewardedVideoLoaded", "load", RewardedVideo},
    {"onSplashAdDidLoad", "load", Splash},
    {"onBannerShown", "present", Banner},
    {"onBannerClicked", "click", Banner},
    {"onBbannerShown", "present", Bbanner, &PX::eventBbannerShown},
    {"onBbannerClicked", "click", Bbanner},
    {"onNativeAdShown", "present", Native, &PX::eventNativeAdShown},
    {"onNativeAdClicked", "click", Native},
    {"onInterstitialShown", "present", Interstitial, &PX::eventInterstitialShown},
    {"onInterstitialClicked", "click", Interstitial, &PX::eventInterstitialClicked},
    {"onInterstitialDismissed", "dismiss", Interstitial, &PX::eventInterstitialDismissed},
    {"onRewardedVideoShown", "present", RewardedVideo, &PX::eventRewardedVideoShown},
    {"onRewardedVideoClicked", "click", RewardedVideo},
    {"onRewardedVideoCompleted", "reward", RewardedVideo},
    {"onRewardedVideoDismissed", "dismiss", RewardedVideo},
    {"onSplashAdDidShown", "present", Splash},
    {"onSplashAdDidClicked", "click", Splash},
    {"onSplashAdDidDismissed", "dismiss", Splash},
};

// `heard` is the exact line expected from the listeners of ListenToConverted, so a change to a
// pattern there must be made here too.
struct ConvertedMessage {
  const char* name;
  const char* payload;
  const char* heard;  // Null: nothing.
};
// Rows sharing a name mark the edges of a conversion. For notifications the text "true" counts and
// "1" does not; for videos "1" is true, "0" and an empty payload are false, and "2" raises
// nothing. A purchase counts as a subscription once autoRenewing is present, even as false, which
// gives "true false". A failed purchase sends a bare product id and arrives through the purchase
// event with the error 'failed'. A missing second number in "more" reads as 0, but a link without
// matchType is dropped.
const ConvertedMessage kConvertedMessages[] = {
    {"systemAlertDidDismiss", R"({"tag":"t","button":"b"})", "alert t b"},
    {"systemAlertDidDismiss", "{}", nullptr},
    {"onQueryNotificatonSetting", "true", "notifications true"},
    {"onQueryNotificatonSetting", "1", "notifications false"},
    {"videoDismiss", "1", "video true"},
    {"videoDismiss", "0", "video false"},
    {"videoDismiss", "", "video false"},
    {"videoDismiss", "2", nullptr},
    {"moreDidRefresh", R"({"size":6})", "more 6 0"},
    {"onDataDidChange", R"({"key":"ab_code","data":5})", "ab 5"},
    {"onDataDidChange", R"({"key":"attribution","data":{"adid":"a","click_label":"c"}})",
     "attribution a c"},
    {"onDataDidChange", R"({"key":"attribution","data":5})", nullptr},
    {"onDataDidChange", R"({"key":"other","data":5})", nullptr},
    {"onIabSetupFinished", "true", "billing true"},
    {"productRestoreSucceeded", R"({"productId":"p"})", "restored p"},
    {"productPurchaseSucceeded", R"({"productId":"p","purchaseTime":1772877600000})",
     "bought p 1772877600000 false false ''"},
    {"productPurchaseSucceeded", R"({"productId":"p","autoRenewing":false})",
     "bought p 0 true false ''"},
    {"productPurchaseFailed", "p", "bought p 0 false false 'failed'"},
    {"onSubscriptions", R"([{"productId":"a"},{"productId":"b"}])", "subscriptions 2"},
    {"onSubscriptions", "[]", "subscriptions 0"},
    {"addTapjoyCurrency", "25", "currency 25"},
    {"onFirebaseDynamicLink", R"({"matchType":3,"url":"u"})", "link 3 u"},
    {"onFirebaseDynamicLink", R"({"url":"u"})", nullptr},
    {"noSuchMessage", "x", nullptr},
};

class ReceiverTest : public PlatformTest {
 protected:
  // Notes each wrapper event as step, type number, token and platform, for example "load 16 't'
  // 'p'" for a rewarded video.
  void ListenToAds() {
    const std::pair<const char*, ZVAd::AdEvent&> steps[] = {{"load", ZVAd::eventLoad},
                                                            {"present", ZVAd::eventPresent},
                                                            {"click", ZVAd::eventClick},
                                                            {"dismiss", ZVAd::eventDismiss},
                                                            {"reward", ZVAd::eventReward}};
    for (const auto& step : steps) {
      // The name is copied into the listener because `steps` is gone by the time an event is
      // raised.
      Listen(step.second, [name = step.first](ZVAd::AdType type, auto& token, auto& platform) {
        return fmt::format("{} {} '{}' '{}'", name, static_cast<int>(type), token, platform);
      });
    }
  }

  void ListenToConverted() {
    // Makes a listener from a format pattern. The pattern is known only at run time, so fmt has to
    // be told with fmt::runtime. It is captured by value, as the parameter does not outlive this
    // call.
    const auto as = [](const char* pattern) {
      return [pattern](const auto&... args) { return fmt::format(fmt::runtime(pattern), args...); };
    };
    Listen(PX::eventSystemAlert, as("alert {} {}"));
    Listen(PX::eventQueryNotificatonSetting, as("notifications {}"));
    Listen(PX::eventRewardedVideoResult, as("video {}"));
    Listen(ZVCB::eventReadyMore, as("more {} {}"));
    Listen(ZVABTest::eventReady, as("ab {}"));
    Listen(PX::eventIabSetupFinished, as("billing {}"));
    Listen(PX::eventTapjoyAddCurrency, as("currency {}"));
    // These listeners pick out single fields, since the event hands over a whole record and not
    // values that fmt can print.
    Listen(SDKAdjust::eventAttributionChanged,
           [](auto& from) { return "attribution " + from.adid + " " + from.clickLabel; });
    Listen(PX::eventIabRestoreFinished, [](auto& owned) { return "restored " + owned.productId; });
    Listen(PX::eventIabPurchaseFinished, [](const ZVPurchase& item, auto& error) {
      return fmt::format("bought {} {} {} {} '{}'", item.productId, item.purchaseTimeMs,
                         item.isSubscription, item.isAutoRenewing, error);
    });
    Listen(PX::eventIabSubscriptions,
           [](auto& all) { return fmt::format("subscriptions {}", all.size()); });
    Listen(PX::eventFirebaseDynamicLink, [](ZVFirebase::MatchType match, auto& url) {
      return fmt::format("link {} {}", static_cast<int>(match), url);
    });
  }
};

// The payload is deliberately not JSON: a receiver that tried to parse it would lose it or change
// it.
TEST_F(ReceiverTest, PlainMessagesRaiseTheirOwnEventOnly) {
  // All listeners are attached before the first message is sent, so a message that raised a second
  // event of the table would show up as an extra line. Capturing `message` by reference is fine
  // here, because it refers to an element of the constant table and not to a local copy.
  for (const PlainMessage& message : kPlainMessages) {
    Listen(message.event, [&](auto& payload) { return message.name + payload; });
  }
  for (const PlainMessage& message : kPlainMessages) {
    Send(message.name, " {as it is");
    EXPECT_THAT(TakeHeard(), ElementsAre(message.name + std::string(" {as it is")));
  }
}

// The order of the expected lines matters: the wrapper's event with the parsed token and platform
// comes first, then the receiver's own event with the unparsed payload. For onBbannerShown that is
// a "present" line followed by the message name and the whole JSON text.
TEST_F(ReceiverTest, AdMessagesReachTheAdWrapperBeforeTheirOwnEvent) {
  const std::string payload = R"({"token":"t","platform":"p"})";
  ListenToAds();
  for (const AdMessage& message : kAdMessages) {
    if (message.thenRaises)
      Listen(*message.thenRaises, [&](auto& text) { return message.name + text; });
  }
  for (const AdMessage& message : kAdMessages) {
    std::vector expected{
        fmt::format("{} {} 't' 'p'", message.step, static_cast<int>(message.type))};
    if (message.thenRaises) expected.push_back(message.name + payload);
    Send(message.name, payload);
    EXPECT_THAT(TakeHeard(), ElementsAreArray(expected)) << message.name;
  }

  // An empty payload must not swallow the dismissal: it still arrives, with type 16 for
  // RewardedVideo and an empty token and platform.
  Send("onRewardedVideoDismissed", "");
  EXPECT_THAT(TakeHeard(), ElementsAre("dismiss 16 '' ''"));
}

TEST_F(ReceiverTest, ConvertsPayloads) {
  ListenToConverted();
  for (const auto& [name, payload, heard] : kConvertedMessages) {
    Send(name, payload);
    // A null `heard` gives an array of length zero, so the row then expects that no listener was
    // called.
    EXPECT_THAT(TakeHeard(), ElementsAreArray(&heard, heard ? 1 : 0)) << name << " " << payload;
  }
}

// The payload breaks off after a key. Each of these messages must log exactly one error and raise
// no event, not even one with default values.
TEST_F(ReceiverTest, AMalformedPayloadIsLoggedAndLost) {
  ListenToAds();
  ListenToConverted();
  for (const char* name : {"productPurchaseSucceeded", "productRestoreSucceeded", "onSubscriptions",
                           "onRewardedVideoCompleted", "onDataDidChange", "addTapjoyCurrency"}) {
    Send(name, R"({"productId":)");
    EXPECT_THAT(TakeHeard(), IsEmpty()) << name;
    // TakeErrors also empties the log, so each name is counted on its own.
    EXPECT_EQ(TakeErrors().size(), 1) << name;
  }
}

// Sends each known name with each payload, whether or not the two belong together. The listeners
// are attached so that the code behind the events runs as well, not just the parsing.
TEST_F(ReceiverTest, NoPayloadThrowsOrQuits) {
  ListenToAds();
  ListenToConverted();
  ZVCloud::Start("app");
  Listen(ZVCloud::eventAuth, [](auto& reply) { return reply.error; });
  // Calling Json() makes the reply parse its text inside the listener, so a bad payload is tried
  // there too.
  Listen(ZVCloud::eventPullData, [](auto& reply) { return reply.Json().ToJson(); });

  // A set, because names repeat in the tables: videoDismiss alone has four rows.
  std::set<std::string> names;
  for (const auto& message : kPlainMessages) names.insert(message.name);
  for (const auto& message : kAdMessages) names.insert(message.name);
  for (const auto& message : kConvertedMessages) names.insert(message.name);
  // Covers empty, cut-off and non-object JSON, an integer too large for 64 bits, bytes that are
  // not UTF-8, a thousand nested arrays, numbers far outside the range of int, and fields of the
  // wrong type.
  const std::string payloads[] = {
      "",
      "{",
      "null",
      "\"text\"",
      "99999999999999999999",
      "\xff\xfe\xfd",
      "[null,1,[],{}]",
      std::string(1000, '[') + std::string(1000, ']'),
      R"({"key":"ab_code","data":1e300,"size":-1e300,"matchType":1e99,"url":0,"errcode":1e30})",
      R"({"key":[],"token":1,"productId":{},"purchaseTime":1e300,"autoRenewing":"x"})"};
  for (const std::string& name : names) {
    // Receive is called directly, so an exception that leaves it reaches this check.
    for (const std::string& payload : payloads) EXPECT_NO_THROW(PX::Receive(name, payload)) << name;
  }
  // Logged errors are accepted here, whatever their number; what matters is that nothing throws
  // and the game does not ask to quit.
  TakeErrors();
  EXPECT_FALSE(engine::App::WantsToQuit());

  // Shows that the flag checked above can be set by a message at all; it comes last because it
  // leaves the game wanting to quit.
  Send("onAppQuit", "");
  EXPECT_TRUE(engine::App::WantsToQuit());
}

TEST_F(ReceiverTest, OutlivesSceneLoadsButIsNotMadeAgainWhileQuitting) {
  // The address is kept for comparison: getting the same pointer after the scene load means the
  // object survived and was not replaced.
  PX* const receiver = Platform::OlmoMessenger();
  Scene::Register("next", [](Object&) {});
  Scene::LoadAsync("next");
  RunFrames(2);
  EXPECT_EQ(Platform::OlmoMessenger(), receiver);

  // The quit notice has to come before Destroy. From then on OlmoMessenger returns null instead of
  // making a new receiver, so callers must expect null during shutdown.
  Scene::NotifyQuit();
  receiver->object().Destroy();
  EXPECT_EQ(Platform::OlmoMessenger(), nullptr);
}

}  // namespace
