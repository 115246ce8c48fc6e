// Every operation against the real sandbox, which refuses a call whose types do not fit.

#include "platform/analytics/event_plugins.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/analytics/sdk_ta.h"
#include "platform/bridge/kv_jni.h"
#include "platform/sdk/zv_ad.h"
#include "platform/sdk/zv_cb.h"
#include "platform/sdk/zv_cloud.h"
#include "platform/sdk/zv_facebook.h"
#include "platform/sdk/zv_iap.h"
#include "platform/sdk/zv_olmo_share.h"
#include "platform/sdk/zv_sta.h"
#include "platform/services/ny_app_config.h"
#include "sandbox/sandbox.h"
#include "support/engine_test.h"
#include "support/fake_host.h"

namespace {

// Gives the last field of a Row a readable name in the tables; a row that leaves it out expects no
// pause mark.
constexpr bool kMarksPause = true;

// Pairs one wrapper operation with the bridge call it has to end in.
struct Row {
  // A plain function pointer, so a lambda here cannot capture anything, the fixture included.
  // Wrappers that take and return nothing stand in the tables by name; the others need a lambda to
  // supply arguments or drop the result.
  void (*operation)();
  // Method name and arguments as DescribeCall prints them. The suffixes L, f and d mark long,
  // float and double, so 3 and 3L are different expectations: a wrapper that sends the right value
  // in the wrong type fails.
  const char* lastCall;
  // Compared for rows that leave it false as well, so a wrapper that starts to mark the pause
  // without need is noticed too.
  bool marksPause = false;
};

// Runs wrappers against the sandbox while listening on the bridge. The tables therefore fix the
// Java side's class names, method names, argument order and argument types all at once.
class WrapperCallsTest : public EngineTest {
 protected:
  WrapperCallsTest() {
    sandbox::Install();
    // Keeps just the latest call, so an operation that makes several is judged by its last one.
    engine::OnBridgeCall().Add(&m_owner, [this](const engine::BridgeCall& call) { m_last = call; });
  }

  // Takes all rows of one Java class. A wrapper class may be split over several tables, because
  // what counts is the Java class that receives the call, not the C++ class that sends it.
  void Check(const std::string& className, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
      // The checks below are shared by all rows, so a failure needs the expected call in its
      // message to show which row it belongs to.
      SCOPED_TRACE(row.lastCall);
      // Without this reset, a wrapper that never reaches the bridge would be compared with the
      // call left by the row before.
      m_last = {};
      // The pause mark is shared state that outlasts a row; left set by a purchase or an ad, it
      // would fail the next row that expects none.
      KVJni::SetIsPausedByApp(false);
      // An exception is reported against its row and the loop goes on to the rest of the table.
      EXPECT_NO_THROW(row.operation());
      // DescribeCall prints no class, so a call sent to the wrong Java class would show up here
      // and not in the next check.
      EXPECT_EQ(m_last.className, className);
      EXPECT_EQ(DescribeCall(m_last), row.lastCall);
      EXPECT_EQ(KVJni::IsPausedByApp(), row.marksPause);
    }
  }

  // Written by the listener on the bridge and cleared by Check before each row.
  engine::BridgeCall m_last;
};

// clang-format off
TEST_F(WrapperCallsTest, Device) {
  // ShowAD takes the token before the number but sends it last, while SetNotification keeps its
  // order. Getters are called for their bridge call alone; their results are not looked at.
  Check("com.cocos2d.zorvi.template.KVJni", {
    {[] { KVJni::ShowAD(true, false, "t", 2); }, "showAD(true, false, 2, 't')"},
    {[] { KVJni::GetAdHeight(); }, "getAdHeight()"},
    {KVJni::GotoRateApp, "gotoRateApp()"},
    {KVJni::DoNotificationAuthorization, "doNotificationAuthorization()"},
    {[] { KVJni::SetNotification("b", "t", 60, 7); }, "setNotificationNew('b', 't', 60, 7)"},
    {[] { KVJni::CancelNotification(7); }, "cancelNotificationNew(7)"},
    {KVJni::CacheStartInterstitial, "cacheStartInterstitial()"},
    {[] { KVJni::Toast("hi"); }, "toast('hi')"},
    {[] { KVJni::GetAppVersion(); }, "getAppVersion()"},
    {[] { KVJni::GetAppId(); }, "getAppID()"},
    {[] { KVJni::GetAppStoreName(); }, "getAppStoreName()"},
    {[] { KVJni::GetDeviceId(); }, "getDeviceId()"},
    {[] { KVJni::GetCountryCode(); }, "getCountryCode()"},
    {[] { KVJni::GetBundleDisplayName(); }, "getBundleDisplayName()"},
    {[] { KVJni::GetSafeAreaBottom(); }, "getSafeAreaBottom()"},
    {KVJni::ShowPrivacyPolicy, "showPrivacyPolicy()"},
    {KVJni::DoInitSdk, "doInitSdk()"},
    {[] { KVJni::IsTestOn("Fps"); }, "isTestOn('Fps')"},
  });
}

TEST_F(WrapperCallsTest, Ads) {
  using enum ZVAd::AdType;
  // Grade and platform masks travel as long. The top bit, 1u << 31, must arrive as 2147483648L and
  // not turn negative, whereas a platform mask of -1 stays -1L. Rewarded video is 16 in this enum
  // but 3 in the one that ZVSta reports with. The four operations that show an interstitial, a
  // video or an ad by platform mark the pause; banner, native ad and consent do not.
  Check("com.cocos2d.zorvi.template.KVJni", {
    {[] { ZVAd::EnablePlacement("p", false); }, "enableEcpmPlacement('p', false)"},
    {[] { ZVAd::EnablePlacementSubs("p"); }, "enablePlacementSubs('p')"},
    {[] { ZVAd::HasAdWithGrades(1u << 31, "p"); }, "hasAdWithGrades(2147483648L, 'p')"},
    {[] { ZVAd::AdCacheCount(Interstitial); }, "cacheCount(8L)"},
    {[] { ZVAd::AdCacheCountWithGrades(RewardedVideo, 3); }, "cacheCountWithGrades(16L, 3L)"},
    {[] { ZVAd::HasAdWithPlatforms("p", -1); }, "hasAdWithPlatforms('p', -1L)"},
    {[] { ZVAd::ShowAdWithPlatforms("t", "p", 6); }, "showAdWithPlatforms('t', 'p', 6L)", kMarksPause},
    {[] { ZVAd::ShowVideoOnly("t"); }, "showVideoOnly('t')", kMarksPause},
    {[] { ZVAd::ShowADMobInterstitialOnly("t", "p"); }, "showADMobInterstitialOnly('t', 'p')", kMarksPause},
    {[] { ZVAd::HideBbanner("p", true); }, "hideBbanner('p', true)"},
    {[] { ZVAd::ResumeBbanner("p", "t"); }, "resumeBbanner('p', 't')"},
    {[] { ZVAd::ShowNativeAd("dark", "t"); }, "showNativeAd('dark', 't')"},
    {[] { ZVAd::HideNativeAd(true); }, "hideNativeAd(true)"},
    {[] { ZVAd::IsAdPresent(); }, "isAdPresent()"},
    {[] { ZVAd::NeedConsent(); }, "needConsent()"},
    {ZVAd::ShowConsent, "showConsent()"},
    {[] { ZVCB::HasInterstitial(); }, "hasZorviInterstitialOnly()"},
    {[] { ZVCB::ShowInterstitial("t"); }, "showZorviInterstitialOnly('t')", kMarksPause},
  });
  // The clicked item crosses as one JSON string. Its keys are compared in order, JumpOut becomes
  // 1, and the tag 4 stays a number without quotes.
  Check("com.tarni.zorvigameshow.ZorviGameShow", {
    {ZVCB::CacheBanner, "cacheBanner()"},
    {[] { ZVCB::HasMoreGames(false); }, "hasMore(false)"},
    {ZVCB::CacheMoreGames, "cacheMore()"},
    {[] { ZVCB::GetMoreGames(); }, "getMoreGames()"},
    {[] { ZVCB::OnItemDidClick({"p", "i", "s", "n", ZVCBStoreJumpAction::JumpOut, "t", "c", 4, "l"}); },
     R"(onMoreItemDidClick('{"package":"p","icon_url":"i","store_url":"s","name":"n","ios_jump_mode":1,)"
     R"("adjust_tracker":"t","adjust_creative":"c","c_tag":4,"c_native_img_url":"l"}'))"},
  });
}

TEST_F(WrapperCallsTest, Billing) {
  // Product ids are joined with "|" into a single string, so three ids arrive as 'a|b|c'. An empty
  // list still makes the call, with ''. Purchase and restore both mark the pause.
  Check("com.zorvi.billing.OlmoIap", {
    {[] { KVJni::IsIAPNoAD(); }, "isIAPNoAD()"},
    {[] { KVJni::IsIAPSupported(); }, "isIAPSupported()"},
    {[] { KVJni::Startpurchase("a"); }, "purchase('a')", kMarksPause},
    {KVJni::Restore, "restore()", kMarksPause},
    {[] { KVJni::ValidateIAPIds({"a", "b", "c"}); }, "validate('a|b|c')"},
    {[] { KVJni::ValidateIAPIds({}); }, "validate('')"},
    {[] { ZVIAP::GetSubscriptions(); }, "getSubscriptions()"},
    {[] { ZVIAP::SetNoAd("a", true); }, "setNoAd('a', true)"},
    {ZVIAP::TestClearNoAd, "testClearNoAd()"},
  });
}

TEST_F(WrapperCallsTest, CloudLoginAndSharing) {
  Check("com.tarni.zorvigameshow.ZorviCloud", {
    {[] { ZVCloud::Start("app"); }, "start('app')"},
    {[] { ZVCloud::IsAuthorized(); }, "isAuthorized()"},
    {[] { ZVCloud::AuthFacebook("u", "t"); }, "authFacebook('u', 't')"},
    {ZVCloud::PullData, "pullData()"},
    {[] { ZVCloud::PushData("d", true); }, "pushData('d', true)"},
    {[] { ZVCloud::PullDeviceData("id"); }, "pullDeviceData('id')"},
    {[] { ZVCloud::PushDeviceData("id", "d"); }, "pushDeviceData('id', 'd')"},
  });
  // Java methods are found by exact spelling, hence the odd capitals in ISFacebookSupported. Login
  // sends its permissions as the text of a JSON array.
  Check("com.cocos2d.zorvi.template.OlmoFB", {
    {[] { ZVFacebook::ISFacebookSupported(); }, "ISFacebookSupported()"},
    {[] { ZVFacebook::IsLogin(); }, "isLogin()"},
    {[] { ZVFacebook::GetToken(); }, "getToken()"},
    {[] { ZVFacebook::Login(); }, R"(login('["public_profile"]'))", kMarksPause},
    {[] { ZVFacebook::LogEvent("e", "{}"); }, "logEvent('e', '{}')"},
  });
  // Sharing leaves the pause mark off, unlike Login above.
  Check("com.cocos2d.zorvi.template.OlmoShare", {
    {[] { ZVOlmoShare::ShareViaOS("t", "u", "i"); }, "shareViaOS('t', 'u', 'i')"},
  });
}

TEST_F(WrapperCallsTest, Reporting) {
  // Start has two forms: one argument goes to start, five go to startV2. Enums cross as their
  // numbers, so SaturdayNoon is 7 and Coins is 1.
  Check("com.tarni.zorvigameshow.ZorviSta", {
    {[] { ZVSta::Start("app"); }, "start('app')"},
    {[] { ZVSta::Start("app", "d", "ab", "v", "x"); }, "startV2('app', 'd', 'ab', 'v', 'x')"},
    {[] { EXPECT_EQ(ZVSta::GetCountryCode(), "us"); }, "getCountryCode()"},
    {[] { ZVSta::ClientPushAwoke(ZVSta::NoticeType::SaturdayNoon, 1.5, 2.5); }, "clientPushAwoke(7, 1.5d, 2.5d)"},
    {[] { ZVSta::OnPay(0.5f, 20, 3, ZVSta::IapType::Coins, "x"); }, "onPay(0.5f, 20, 3, 1, 'x')"},
    {[] { ZVSta::GetToken(41, 3); }, "getToken(41, 3)"},
    {[] { ZVSta::OnAdPresent("t", ZVSta::AdType::Rewardedvideo, false); }, "onAdPresentByToken('t', 3, false)"},
    {[] { ZVSta::OnPlayLevel(3, "x"); }, "onPlayLevel(3, 'x')"},
    {[] { ZVSta::OnLevelEnd(3, true, 9, "x"); }, "onLevelEnd(3, true, 9, 'x')"},
    {[] { ZVSta::OnEvent(1000, -1, "x"); }, "onEvent(1000, -1, 'x')"},
    {[] { ZVSta::OnUserData("{}"); }, "onUserData('{}')"},
  });
  Check("com.olmo.zorvi.OlmoAdjust", {
    {[] { SDKAdjust::AdjustGetAdid(); }, "adjustGetAdid()"},
    {[] { SDKAdjust::AdjustGetAttrNetwork(); }, "adjustGetAttrNetwork()"},
    {[] { SDKAdjust::IsOrganic(); }, "isOrganic()"},
    {[] { SDKAdjust::AdjustTrackEvent("t"); }, "adjustTrackEvent('t')"},
    {[] { SDKAdjust::AdjustTrackEventCallback("t", "{}"); }, "adjustTrackEventCallback('t', '{}')"},
    {[] { SDKAdjust::AdjustTrackUrl("u", "t", "m", "g", "c"); }, "adjustTrackUrl('u', 't', 'm', 'g', 'c')"},
  });
  Check("com.zorvi.sdk.TA", {
    {[] { SdkTA::GetDistinctId(); }, "getDistinctId()"},
    {[] { SdkTA::Login("a"); }, "login('a')"},
    {[] { SdkTA::Track("e", "{}"); }, "track('e', '{}')"},
    {[] { SdkTA::SetSuperProperties("{}"); }, "setSuperProperties('{}')"},
    {[] { SdkTA::UserSet("{}"); }, "userSet('{}')"},
    {[] { SdkTA::UserSetOnce("{}"); }, "userSetOnce('{}')"},
    {[] { SdkTA::UserAdd("{}"); }, "userAdd('{}')"},
    {[] { SdkTA::GetSessionTime(); }, "getSessionTime()"},
  });
  Check("com.cocos2d.zorvi.template.OlmoFirebase", {
    {[] { ZVFirebase::AnalyticsLogEvent("e", "{}"); }, "analyticsLogEvent('e', '{}')"},
  });
  // SendGameState reaches a Java method of another name, onGameEvent.
  Check("com.olmo.zorvi.OlmoGame", {
    {[] { ZVGamePlugin::SendGameState("launch"); }, "onGameEvent('launch')"},
  });
}

TEST_F(WrapperCallsTest, RemoteSettings) {
  // A default of std::nullopt cannot cross as such, so the bridge gets ''. The caller must still
  // receive no value, not an empty string.
  Check("com.tarni.zorvigameshow.AppConfig", {
    {[] { NyAppConfig::GetGameFunctionSettingBool("k", true); }, "getGameFunctionSettingBool('k', true)"},
    {[] { NyAppConfig::GetGameFunctionSettingFloat("k", 1.5f); }, "getGameFunctionSettingFloat('k', 1.5f)"},
    {[] { NyAppConfig::GetGameFunctionSettingString("k", "d"); }, "getGameFunctionSettingString('k', 'd')"},
    {[] { EXPECT_FALSE(NyAppConfig::GetGameFunctionSettingString("k", std::nullopt)); },
     "getGameFunctionSettingString('k', '')"},
  });
}
// clang-format on

}  // namespace
