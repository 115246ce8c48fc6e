/*
 * Drives the platform wrappers in both directions and checks the behaviour they add on top of the
 * bridge. Outgoing operations are compared with TakeCalls, while replies are injected with Send
 * under the message name the platform would use. Listen turns an event's payload into text and
 * TakeHeard hands over what was heard, so a test also sees how often an event fired. Host answers
 * and remote settings have to be in place before the operation that asks for them.
 */
#include "engine/storage/prefs.h"
#include "platform/analytics/ny_adjust.h"
#include "platform/analytics/sdk_ta.h"
#include "platform/bridge/kv_jni.h"
#include "platform/platform_test.h"
#include "platform/sdk/zv_ad.h"
#include "platform/sdk/zv_cb.h"
#include "platform/sdk/zv_cloud.h"
#include "platform/sdk/zv_facebook.h"
#include "platform/sdk/zv_iap.h"
#include "platform/sdk/zv_olmo_share.h"
#include "platform/services/ny_app_config.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::StartsWith;

using WrappersTest = PlatformTest;

// Turns a yes-or-no event payload into the text that TakeHeard is compared with.
std::string YesOrNo(bool value) { return value ? "yes" : "no"; }

TEST_F(WrappersTest, TheEntitlementHidesTheBannerWhateverWasAsked) {
  m_host->answers["isIAPNoAD"] = true;
  KVJni::ShowAD(true, true, "t", 1);
  KVJni::CacheStartInterstitial();
  KVJni::Toast("");
  // The banner was asked for with true but is sent as false; position, number and token pass
  // unchanged. Neither the interstitial cache nor the empty toast leaves a call.
  EXPECT_THAT(m_host->TakeCalls(), ElementsAre("showAD(false, true, 1, 't')"));
  EXPECT_FALSE(KVJni::banner->visible);
  EXPECT_EQ(KVJni::banner->token, "t");
}

TEST_F(WrappersTest, MeasuresInsetsAndTheBannerInCanvasUnits) {
  EXPECT_FALSE(KVJni::IsIphoneX());
  m_host->answers["getSafeAreaBottom"] = 20;
  EXPECT_TRUE(KVJni::IsIphoneX());

  // The canvas is twice as wide as the screen, so lengths double: a banner of 50 becomes 100 and
  // the top inset of 40 becomes 80. With the bottom inset of 20 doubled to 40, the height left is
  // 1920 - 80 - 40 = 1800.
  engine::Screen::Configure({540, 960}, {.top = 40});
  Scene::Root().AddChild("Canvas").SetSizeDelta({1080, 1920});
  m_host->answers["getAdHeight"] = 50.0f;
  EXPECT_EQ(KVJni::GetAdHeight(), 100);
  EXPECT_EQ(KVJni::GetSafetyArea(false), (Rect{{0, 80}, {1080, 1800}}));
}

TEST_F(WrappersTest, ARefusedConsentIsHeardOnceAndNeverAskedAgain) {
  m_host->answers["needConsent"] = true;
  Listen(ZVAd::eventConsentDimiss, YesOrNo);
  EXPECT_TRUE(ZVAd::NeedConsent());
  ZVAd::ShowConsent();
  Send("onConsentDismissWithResult", "0");
  Send("onConsentDismissWithResult", "1");
  EXPECT_THAT(TakeHeard(), ElementsAre("no"));
  // The mark says that the question was answered, not that the player agreed: it is 1 after a
  // refusal. It also outweighs the host, which still answers that consent is needed.
  EXPECT_EQ(engine::Prefs::GetInt("ad_gdpr"), 1);
  EXPECT_FALSE(ZVAd::NeedConsent());
}

TEST_F(WrappersTest, AnUpgradeAnswersOnlyAConsentQuestionThatHasNoMark) {
  // A stored 0 is a mark too and survives the upgrade. Only a missing key is taken as consent.
  engine::Prefs::SetInt("ad_gdpr", 0);
  ZVAd::OnAppUpdate();
  EXPECT_FALSE(ZVAd::HasConsent());
  engine::Prefs::DeleteKey("ad_gdpr");
  ZVAd::OnAppUpdate();
  EXPECT_TRUE(ZVAd::HasConsent());
}

TEST_F(WrappersTest, KeepsTheSubscriptionsCurrent) {
  ZVIAP billing;
  // The entry with an empty id is skipped.
  m_host->answers["getSubscriptions"] = R"([{"productId":"a"},{"productId":""}])";
  billing.Init();
  Send("productPurchaseSucceeded", R"({"productId":"b","autoRenewing":true})");
  // Lacks autoRenewing, so it is a plain purchase and does not join the subscriptions.
  Send("productPurchaseSucceeded", R"({"productId":"coins"})");
  // The host still lists just "a" here, so a second Init must not lose the purchased "b". The
  // onSubscriptions message below, by contrast, replaces the whole list, even with nothing.
  billing.Init();
  EXPECT_THAT(billing.subs(), ElementsAre(Key("a"), Key("b")));
  Send("onSubscriptions", "[]");
  EXPECT_THAT(billing.subs(), IsEmpty());
}

TEST_F(WrappersTest, ReadsCloudReplies) {
  ZVCloud::Start("app");
  // A second start must not subscribe again, or each reply below would be heard twice.
  ZVCloud::Start("app");
  Listen(ZVCloud::eventPullDeviceData, [](const ZVCloud::CloudData& reply) {
    return fmt::format("{} {} {} {}", reply.IsSucceed() ? "ok" : "failed", reply.errorCode,
                       reply.IsEmpty() ? "empty" : "full", reply.Json()["coins"].AsInt());
  });
  // The data field counts only as a string that itself holds JSON; an object there reads as empty.
  // Text that is not JSON is full but yields 0 coins. A reply that cannot be parsed gives code -1,
  // and a code that is no whole number in range gives -2. 4294967296 is 2 to the power of 32,
  // which would pass for 0, a success, if cut to 32 bits.
  const std::pair<const char*, const char*> replies[] = {
      {R"({"data":"{\"coins\":5}"})", "ok 0 full 5"},
      {R"({"errcode":0,"err":"","data":"{}"})", "ok 0 empty 0"},
      {R"({"data":{"coins":5}})", "ok 0 empty 0"},
      {R"({"data":"not JSON"})", "ok 0 full 0"},
      {R"({"errcode":3})", "failed 3 empty 0"},
      {R"({"err":"down"})", "failed 0 empty 0"},
      {"oops", "failed -1 empty 0"},
      // Any code but the number 0 fails, however it is written.
      {R"({"errcode":4294967296,"data":"abc"})", "failed 4294967296 full 0"},
      {R"({"errcode":-4294967296})", "failed -4294967296 empty 0"},
      {R"({"errcode":0.5})", "failed -2 empty 0"},
      {R"({"errcode":1e30})", "failed -2 empty 0"},
      {R"({"errcode":"0"})", "failed -2 empty 0"},
      {R"({"errcode":null})", "failed -2 empty 0"},
      {R"({"errcode":false})", "failed -2 empty 0"},
      {R"({"errcode":0.0,"data":"{}"})", "ok 0 empty 0"},
      {R"({"errcode":2.0})", "failed 2 empty 0"},
  };
  for (const auto& [reply, heard] : replies) {
    Send("onCloudPullDeviceData", reply);
    EXPECT_THAT(TakeHeard(), ElementsAre(heard)) << reply;
  }

  // Code 0 is not enough for a login: without a token the reply counts as failed.
  Listen(ZVCloud::eventAuth, [](auto& reply) { return YesOrNo(reply.IsSucceed()); });
  Send("onCloudAuth", R"({"errcode":0,"userid":"u"})");
  Send("onCloudAuth", R"({"errcode":0,"userid":"u","token":"t"})");
  EXPECT_THAT(TakeHeard(), ElementsAre("no", "yes"));
}

TEST_F(WrappersTest, EachLoginIsAnsweredOnceEvenByRubbish) {
  Listen(ZVFacebook::eventLogin, [](auto& token) { return YesOrNo(token.isValid()); });
  for (const char* reply :
       {R"({"userID":"u","tokenString":"t"})", R"({"userID":"","tokenString":"t"})", "", "{oops"}) {
    ZVFacebook::Login();
    Send("onFBLogin", reply);
    // The same reply again, with no login waiting, must not be heard. Four logins therefore give
    // four answers, and an unreadable reply still answers its login with an invalid token.
    Send("onFBLogin", reply);
  }
  EXPECT_THAT(TakeHeard(), ElementsAre("yes", "no", "no", "no"));
}

TEST_F(WrappersTest, TwoSharesKeepOneSubscription) {
  Listen(ZVOlmoShare::eventShareResult, YesOrNo);
  ZVOlmoShare::ShareViaOS("a", "", "");
  ZVOlmoShare::ShareViaOS("b", "", "");
  // Heard once although two shares were started; a subscription per share would give two answers
  // here.
  Send("onOlmoShareResult", "true");
  Send("onOlmoShareResult", "");
  EXPECT_THAT(TakeHeard(), ElementsAre("yes", "no"));
}

TEST_F(WrappersTest, AttributesTheLaunchOnceAndThenAdsThatHaveAToken) {
  // The banner has no token here, so showing it sends nothing. Dismissing the interstitial adds
  // nothing either, which leaves one call for the launch and one for each token.
  m_host->remote = {{"adjust_video_reward", "reward"}, {"adjust_full_present", "full"}};
  NyAdjust::Launch();
  NyAdjust::Launch();
  for (const char* message : {"onBannerShown", "onInterstitialShown", "onInterstitialDismissed",
                              "onRewardedVideoCompleted"}) {
    Send(message, "{}");
  }
  EXPECT_THAT(m_host->TakeCalls(),
              ElementsAre(R"(adjustTrackEventCallback('wub3nz', '{"ab_version":""}'))",
                          "adjustTrackEvent('full')", "adjustTrackEvent('reward')"));
}

TEST_F(WrappersTest, OneStoreGetsNoAnalytics) {
  m_host->answers["getSessionTime"] = int64_t{1999};
  // The store name is compared with its case: this spelling drops the event and gives a session
  // time of 0, the capitalised one below lets both through. 1999 then reads as 1, cut and not
  // rounded.
  m_host->answers["getAppStoreName"] = "amazon";
  SdkTA::Track("dropped", "{}");
  EXPECT_EQ(SdkTA::GetSessionTime(), 0);

  m_host->answers["getAppStoreName"] = "Amazon";
  SdkTA::Track("sent", "{}");
  EXPECT_EQ(SdkTA::GetSessionTime(), 1);
  EXPECT_THAT(m_host->TakeCalls(), ElementsAre("track('sent', '{}')"));
}

TEST_F(WrappersTest, ListsMoreGamesLenientlyAndTracksOnlyThoseWithATracker) {
  m_host->answers["hasMore"] = false;
  EXPECT_THAT(ZVCB::GetMoreGames(), IsEmpty());
  m_host->answers["hasMore"] = true;
  // Empty text, broken JSON and an object in place of an array all give an empty list.
  for (const char* notAList : {"", "[oops]", R"({"name":"X"})"}) {
    m_host->answers["getMoreGames"] = notAList;
    EXPECT_THAT(ZVCB::GetMoreGames(), IsEmpty());
  }

  m_host->answers["getMoreGames"] =
      R"([{"name":"X"},null,{"adjust_tracker":"t","adjust_creative":"c"}])";
  const auto games = ZVCB::GetMoreGames();
  // Null is skipped, while an entry with missing fields is kept. The first game has no tracker, so
  // it adds just its click; the second adds an impression, a tracked click and the click itself.
  ASSERT_EQ(games.size(), 2);
  for (const ZVCBItemMoreGame& game : games) {
    ZVCB::OnMoreGameItemDidPresent(game);
    ZVCB::OnMoreGameItemDidClick(game);
  }
  // Shared end of both tracking calls. The placeholders in braces are passed on unfilled.
  const std::string rest =
      "/{tracker}?campaign={campaign_macro}&adgroup={adgroup}&creative={creative}&idfa={idfa}"
      "&idfv={idfv}&gps_adid={gaid}&android_id={andid}&fire_adid={fireadid}', "
      "'t', 'this.game', 'more', 'c')";
  EXPECT_THAT(m_host->TakeCalls(),
              ElementsAre(StartsWith("onMoreItemDidClick("),
                          "adjustTrackUrl('https://view.attribution.example.com/impression" + rest,
                          "adjustTrackUrl('https://click.attribution.example.com" + rest,
                          StartsWith("onMoreItemDidClick(")));
}

TEST_F(WrappersTest, AnyRemoteNumberReadsAsAnInteger) {
  // Fractions are cut towards zero, values out of range stop at the nearest limit, and NaN falls
  // back to the caller's default of 4. A bare cast from float would be undefined for the last
  // three.
  const std::pair<float, int> numbers[] = {
      {9.9f, 9}, {-0.5f, 0}, {1e30f, INT32_MAX}, {-INFINITY, INT32_MIN}, {NAN, 4}};
  for (const auto& [remote, expected] : numbers) {
    m_host->remote["key"] = remote;
    EXPECT_EQ(NyAppConfig::GetGameFunctionSettingInt("key", 4), expected) << remote;
  }
}

}  // namespace
