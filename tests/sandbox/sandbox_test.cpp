/*
 * Drives the sandbox's phone and SDK through the same wrappers the game uses, such as ZVAd, KVJni
 * and ZVCloud, and checks what comes back. Answers arrive through the bridge receiver, which notes
 * them and passes them on to PXOlmoMessenger. Taps, back presses and pauses that reach the game go
 * into the same list, so a test can compare the order of everything the game hears. Answers need
 * frames to arrive, so a test runs some before it reads the list; the helpers Heard, Press and
 * PressBack do so themselves.
 */
#include "sandbox/sandbox.h"

#include "engine/app.h"
#include "engine/bridge/system.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/analytics/sdk_ta.h"
#include "platform/bridge/kv_jni.h"
#include "platform/bridge/px_olmo_messenger.h"
#include "platform/platform.h"
#include "platform/sdk/zv_ad.h"
#include "platform/sdk/zv_cb.h"
#include "platform/sdk/zv_cloud.h"
#include "platform/sdk/zv_facebook.h"
#include "platform/sdk/zv_olmo_share.h"
#include "platform/services/ny_app_config.h"
#include "sandbox/sample_games.h"
#include "sandbox/sdk_folder.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A game that fills the screen and notes all that reaches it.
class Game : public Component {
 public:
  explicit Game(std::vector<std::string>& heard) : m_heard(heard) {}

 private:
  void Awake() override {
    // Taps that an ad or a sheet should have held back show up here as "tap", which is how the
    // tests notice a leak.
    object().Add<Button>().onClick.Add(this, [this] { m_heard.push_back("tap"); });
  }
  void Update() override {
    if (engine::Input::BackJustPressed()) m_heard.push_back("back");
  }
  void OnApplicationPause(bool paused) override { m_heard.push_back(paused ? "pause" : "resume"); }

  // The list belongs to the fixture. A relaunch makes a new Game on the same list and does not
  // clear it, so notes stay until Heard takes them.
  std::vector<std::string>& m_heard;
};

// Starts the app in the constructor, so a test begins with the sandbox running and the game
// listening. Tests that need another locale, screen or configuration set it and launch again.
class SandboxTest : public EngineTest {
 protected:
  SandboxTest() { Launch(); }

  // Starts the app anew while the files in the test's folder stay, which lets a test see what
  // outlasts a restart. Options such as the locale or the screen size must be set before this
  // call. The sandbox is installed before the platform and the cloud start, since both talk to it.
  void Launch() {
    Restart();
    sandbox::Install();
    Platform::Init();
    ZVCloud::Start("app");
    engine::AddScreenCanvas("Game", engine::SortingLayer::SystemLayer).Add<Game>(m_heard);
    engine::SetBridgeReceiver("OlmoMessenger", m_owner, [this](auto& message, auto& payload) {
      // Short payloads are joined to the name, so results like "videoDismiss 1" can be compared in
      // the list. Longer ones, such as JSON, are left to m_payloads. An empty payload still adds
      // the space, hence "onFBLogin " further down.
      m_heard.push_back(payload.size() <= 5 ? message + " " + payload : message);
      // Holds just the latest payload of a message; an earlier one is overwritten.
      m_payloads[message] = payload;
      // The test has taken the receiver's place, so it must hand the message on itself for the
      // platform code to hear it.
      PXOlmoMessenger::Receive(message, payload);
    });
    RunFrames();
  }

  // The configuration is written before the launch because it is read on the way up.
  void LaunchWith(const std::string& config) {
    engine::WriteFile(m_folder.Path() / "sdk/config.json", config);
    Launch();
  }

  // Needs a sheet that is open, or opens within the frames run first, and that has a button of
  // this name; the result of the search is used without a check.
  void Press(const std::string& button) {
    RunFrames();
    Tap(*Scene::Find("Sandbox")->FindDescendant(button));
  }

  // The key press is only posted, so it takes effect in the frames that follow.
  void PressBack() {
    engine::Input::PostBack();
    RunFrames();
  }

  // Hands over the notes and leaves the list empty, so a check sees just what came since the one
  // before.
  std::vector<std::string> Heard() {
    RunFrames(2);
    return std::exchange(m_heard, {});
  }

  // Gives the stored text, an empty text where there is no save yet, or "failed" for an error
  // code. It empties the list of notes on the way, so check that list before calling this.
  std::string PullDevice(const std::string& key) {
    ZVCloud::PullDeviceData(key);
    Heard();
    const JsonNode reply = JsonNode::Parse(m_payloads["onCloudPullDeviceData"]);
    return reply["errcode"].AsInt() ? "failed" : reply["data"].AsString();
  }

  std::vector<std::string> m_heard;
  std::map<std::string, std::string> m_payloads;
};

TEST_F(SandboxTest, AVideoPlaysThreeRealSecondsAndLetsNothingThrough) {
  // With game time stopped, the video can only end if it counts real time.
  Time::SetScale(0);
  ZVAd::ShowVideoOnly("ticket");
  // Nothing is sent from within the call itself; the first message comes with a later frame.
  EXPECT_THAT(m_heard, IsEmpty());
  TapAt({540, 960});
  // 2.8 seconds is just short of the end, and the 0.3 below carries the video past its 3 seconds.
  // The tap made meanwhile must not appear among the notes.
  Wait(2.8f);
  EXPECT_TRUE(ZVAd::IsAdPresent());
  EXPECT_THAT(Heard(), ElementsAre("onRewardedVideoShown", "pause"));

  Wait(0.3f);
  // The game resumes before it hears of the reward. The 1 in "videoDismiss 1" marks a video seen
  // to its end; an abandoned one gives 0.
  EXPECT_THAT(Heard(), ElementsAre("resume", "onRewardedVideoCompleted", "videoDismiss 1",
                                   "onRewardedVideoDismissed", "onRewardedVideoLoaded"));
  EXPECT_THAT(m_payloads["onRewardedVideoDismissed"], HasSubstr(R"("token":"ticket")"));
  EXPECT_FALSE(ZVAd::IsAdPresent());
  EXPECT_FALSE(sandbox::IsSheetShowing());

  TapAt({540, 960});
  PressBack();
  EXPECT_THAT(Heard(), ElementsAre("tap", "back"));
}

TEST_F(SandboxTest, AnAbandonedVideoNeverCompletes) {
  for (const bool byBackKey : {false, true}) {
    ZVAd::ShowVideoOnly("ticket");
    Wait(1);
    byBackKey ? PressBack() : Press("buttonClose");
    // Waits beyond the time at which the video would have ended, so a late completion would be
    // noticed. No "back" is noted either: the video takes the key before the game sees it.
    Wait(3);
    EXPECT_THAT(Heard(), ElementsAre("onRewardedVideoShown", "pause", "resume", "videoDismiss 0",
                                     "onRewardedVideoDismissed", "onRewardedVideoLoaded"));
  }
}

TEST_F(SandboxTest, InterstitialsCloseAtATapAndWaitTheirTurnWithinOnePause) {
  ZVAd::ShowADMobInterstitialOnly("ticket", "fullscreen_0");
  // Both ads are announced at once, but the second stays behind the first until that one is
  // closed.
  ZVCB::ShowInterstitial("own");
  RunFrames();
  TapAt({100, 900});
  // The first tap closed one ad and the other took its place, so the game stays paused until the
  // second tap.
  EXPECT_TRUE(ZVAd::IsAdPresent());
  TapAt({100, 900});
  EXPECT_THAT(Heard(), ElementsAre("onInterstitialShown", "interstitialDidShow own", "pause",
                                   "onInterstitialDismissed", "onInterstitialLoaded", "resume",
                                   "interstitialDidClose own"));
}

TEST_F(SandboxTest, TheBannerTakesTheHeightItReportsOnAnyScreen) {
  for (const Vec2 screen : {Vec2{1080, 1920}, Vec2{720, 1600}, Vec2{1536, 2048}}) {
    m_options.screenSize = screen;
    Launch();
    KVJni::ShowAD(true, false, "ticket", 0);
    // The height is in the same pixels as the taps. One pixel inside it the banner takes the tap,
    // one pixel outside the game gets it; once the banner is hidden the first spot reaches the
    // game too, which makes two taps.
    const float height = KVJni::GetAdHeight();
    TapAt({5, height - 1});
    TapAt({5, height + 1});
    KVJni::ShowAD(false, false, "", 0);
    TapAt({5, height - 1});
    EXPECT_THAT(Heard(), ElementsAre("onBannerShown", "tap", "tap"));
  }
}

TEST_F(SandboxTest, NoAdsIsBoughtLastsAndCanBeRestored) {
  // Naming the product that removes ads does not buy it: the restore below fails, and buying coins
  // leaves IsIAPNoAD false.
  ZVIAP::SetNoAd("spider.noads", true);
  KVJni::Restore();
  EXPECT_THAT(Heard(), ElementsAre("productRestoreFailed", "pause", "resume"));
  KVJni::Startpurchase("spider.noads");
  Press("buttonCancel");
  EXPECT_THAT(Heard(), ElementsAre("pause", "resume", "productPurchaseFailed"));
  KVJni::Startpurchase("spider.coins.small");
  Press("buttonBuy");
  EXPECT_THAT(Heard(), ElementsAre("pause", "resume", "productPurchaseSucceeded"));
  EXPECT_FALSE(KVJni::IsIAPNoAD());

  KVJni::ShowAD(true, false, "ticket", 0);
  KVJni::Startpurchase("spider.noads");
  Press("buttonBuy");
  // The purchase takes down a banner that is already showing.
  EXPECT_FALSE(Scene::Find("SampleBanner"));
  Heard();
  Launch();
  EXPECT_TRUE(KVJni::IsIAPNoAD());

  // This clears the game's flag but not the purchase itself, so a restore can bring the flag back.
  ZVIAP::TestClearNoAd();
  EXPECT_FALSE(KVJni::IsIAPNoAD());
  KVJni::Restore();
  EXPECT_THAT(Heard(), ElementsAre("productRestoreSucceeded", "pause", "resume"));
  EXPECT_EQ(ZVPurchase::Parse(m_payloads["productRestoreSucceeded"])->productId, "spider.noads");
  EXPECT_TRUE(KVJni::IsIAPNoAD());
}

TEST_F(SandboxTest, QuotesPricesForTheProductsItKnows) {
  KVJni::ValidateIAPIds({"spider.coins.small", "unknown"});
  Heard();
  // An unknown product is left out of the answer and does not spoil the prices of the others.
  EXPECT_EQ(m_payloads["productValidateSucceeded"], R"({"spider.coins.small":"$0.99"})");
}

// An empty list in a case means that the sheet opens and closes without pausing the game or
// sending a message.
TEST_F(SandboxTest, SheetsCompleteOrCancelAndPauseOnlyWhereTheGameExpectsIt) {
  const auto share = [] { ZVOlmoShare::ShareViaOS("text", "url", ""); };
  const struct {
    Action open;
    const char* button;
    std::vector<std::string> heard;
  } cases[] = {
      {share, "buttonShare", {"pause", "resume", "onOlmoShareResult true"}},
      {share, "buttonCancel", {"pause", "resume", "onOlmoShareResult false"}},
      {[] { ZVFacebook::Login(); }, "buttonCancel", {"pause", "resume", "onFBLogin "}},
      {ZVAd::ShowConsent, "buttonAccept", {"onConsentDismissWithResult 1"}},
      {ZVAd::ShowConsent, "buttonCancel", {"onConsentDismissWithResult 0"}},
      {KVJni::GotoRateApp, "buttonClose", {}},
      {KVJni::ShowPrivacyPolicy, "buttonClose", {}},
      {[] { engine::OpenUrl("https://example.com"); }, "buttonClose", {}},
      {[] { ZVCB::OnMoreGameItemDidClick(ZVCB::GetMoreGames().at(0)); }, "buttonClose", {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    each.open();
    EXPECT_THAT(m_heard, IsEmpty());
    // A tap beside the sheet's buttons must be swallowed; "tap" is in none of the expected lists.
    TapAt({20, 20});
    Press(each.button);
    EXPECT_EQ(Heard(), each.heard);
    EXPECT_FALSE(sandbox::IsSheetShowing());
  }
}

TEST_F(SandboxTest, ShowsAMailAsItWouldBeRead) {
  // "%C3%A9" becomes é and "%20" a space. In "50%%0A" the first percent sign starts no valid code
  // and stays, and the second gives the line break. The "%2" at the end is cut short and stays as
  // it is.
  engine::OpenUrl("mailto:feedback@example.com?subject=Caf%C3%A9%201.0&body=50%%0Aa%3Db%2");
  std::vector<std::string> texts;
  for (const auto& text : Scene::Find("Sandbox")->GetAllInChildren<Text>()) {
    texts.push_back(text->GetText());
  }
  EXPECT_THAT(texts, testing::IsSupersetOf({"feedback@example.com", "Café 1.0\n50%\na=b%2"}));
}

// A phone's own screens speak the phone's language, whatever the player picked in the game.
TEST_F(SandboxTest, SpeaksTheDesktopsLanguageWhateverTheGameSpeaks) {
  m_options.locale = "de_DE.UTF-8";
  Launch();
  // The locale is the phone's language and this is the game's. They differ, so a text that
  // followed the game would come out in French.
  engine::Localization::SetLanguage("French");
  const auto german = [](const char* term) {
    return engine::Localization::Translate(term, "German");
  };
  // The name is a pattern filled with the game's slogan, so both parts have to be in German.
  const std::string invented =
      engine::Format(german("SandboxInventedGame"), german(sandbox::kSampleGames[0].sloganTerm));
  const auto mail = [] { engine::OpenUrl("mailto:feedback@example.com?subject=Hi"); };
  const auto moreGames = [] { ZVCB::OnMoreGameItemDidClick(ZVCB::GetMoreGames().at(0)); };
  // Terms are looked up in German and texts are compared as written; both must be among the texts
  // shown. The banner and the toast are scene objects of their own, outside "Sandbox".
  const struct {
    Action open;
    std::vector<const char*> terms;
    std::vector<std::string> texts;
    const char* shownIn = "Sandbox";
  } cases[] = {
      {ZVAd::ShowConsent,
       {"SandboxConsentTitle", "SandboxConsentHeading", "SandboxConsentText", "SandboxAgree",
        "SandboxDecline", "SandboxSample"}},
      {[] { KVJni::Startpurchase("spider.noads"); },
       {"SandboxStore", "SandboxSamplePurchase", "SandboxCancel"},
       {"Werbefrei  ·  $3.99", "Kaufen"}},
      {[] { ZVFacebook::Login(); }, {"SandboxLogIn", "SandboxLoginHeading", "SandboxLoginText"}},
      {[] { ZVOlmoShare::ShareViaOS("text", "url", ""); }, {"SandboxShare", "SandboxShareHeading"}},
      {KVJni::GotoRateApp,
       {"SandboxStorePage", "SandboxRatingHeading", "SandboxRatingText", "SandboxClose"}},
      {KVJni::ShowPrivacyPolicy,
       {"SandboxPrivacyTitle", "SandboxPrivacyHeading", "SandboxPrivacyText"}},
      {[] { engine::OpenUrl("https://example.com"); }, {"SandboxLink", "SandboxLinkHeading"}},
      {mail, {"SandboxMail"}},
      {moreGames, {"SandboxStorePage"}, {invented}},
      {[] { ZVAd::ShowADMobInterstitialOnly("ticket", "fullscreen_0"); },
       {"SandboxSampleAd", "SandboxTapToContinue"}},
      {[] { ZVAd::ShowVideoOnly("ticket"); },
       {"SandboxSampleVideo"},
       {"Deine Belohnung kommt in 3 s"}},
      {[] { KVJni::ShowAD(true, false, "ticket", 0); }, {"SandboxSampleAd"}, {}, "SampleBanner"},
      {KVJni::Restore, {"SandboxNothingToRestore"}, {}, "Toast"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    each.open();
    RunFrames(2);
    const Ref<Object> shown = Scene::Find(each.shownIn);
    ASSERT_TRUE(shown);
    std::vector<std::string> texts;
    for (const auto& text : shown->GetAllInChildren<Text>()) texts.push_back(text->GetText());
    std::vector<std::string> expected = each.texts;
    std::ranges::transform(each.terms, std::back_inserter(expected), german);
    EXPECT_THAT(texts, testing::IsSupersetOf(expected));
    // Back closes an open sheet or ad, so that it does not cover the next case.
    PressBack();
  }
}

TEST_F(SandboxTest, IdentifiersLoginAndCloudSavesSurviveTheLossOfThePreferences) {
  // Signs in to the cloud with the token of the current login and waits for the answer. It has to
  // be repeated after a relaunch.
  const auto authorize = [this] {
    const ZVFacebook::Token login(ZVFacebook::GetToken());
    ZVCloud::AuthFacebook(login.userId, login.token);
    Heard();
    return login.token;
  };
  // Draws from a copy, so the shared generator does not move. Making the identifiers must not use
  // it up either: its next number has to be the same afterwards.
  const uint64_t nextRandom = engine::Random(engine::Random::Shared()).Next();
  const std::string deviceId = KVJni::GetDeviceId();
  const std::string adid = SDKAdjust::AdjustGetAdid();
  EXPECT_NE(deviceId, adid);
  EXPECT_EQ(engine::Random::Shared().Next(), nextRandom);
  // Nothing has been saved yet, which reads as an empty text and not as a failure.
  EXPECT_EQ(PullDevice(adid), "");

  ZVCloud::PushDeviceData(adid, R"({"secret":"é"})");
  ZVFacebook::Login();
  Press("buttonLogin");
  const std::string token = authorize();
  ZVCloud::PushData("secret account save", true);

  // With another seed and no preferences, the identifiers can neither be drawn again nor read from
  // there. If they match, they were kept elsewhere on disk.
  m_options.seed = 99;
  Restart();
  fs::remove(m_folder.Path() / "prefs.db");
  Launch();
  EXPECT_EQ(KVJni::GetDeviceId(), deviceId);
  EXPECT_EQ(SDKAdjust::AdjustGetAdid(), adid);
  EXPECT_EQ(PullDevice(adid), R"({"secret":"é"})");

  // A token that no login gave out is refused, and the pull fails until the real one is used.
  ZVCloud::AuthFacebook("sample-player", "a guess");
  ZVCloud::PullData();
  Heard();
  EXPECT_THAT(m_payloads["onCloudPullData"], HasSubstr("not authorized"));
  authorize();
  ZVCloud::PullData();
  Heard();
  EXPECT_THAT(m_payloads["onCloudPullData"], HasSubstr("secret account save"));

  const std::string log = engine::ReadFile(sandbox::SdkPath("events.log")).value();
  // Both saves contain this word, so one search covers the device's and the account's.
  EXPECT_THAT(log, Not(HasSubstr("secret")));
  EXPECT_THAT(log, Not(HasSubstr(token)));
}

TEST_F(SandboxTest, ADeviceKeyCannotLeaveTheCloudFolderAndStorageFailuresAreFailures) {
  ZVCloud::PushDeviceData("/../../../escaped", "data");
  EXPECT_EQ(PullDevice("/../../../escaped"), "data");
  // The key's slashes and dots must not act as a path. If they had made folders, the first entry
  // here would be a directory and not a file.
  const fs::directory_entry save = *fs::directory_iterator(sandbox::SdkPath("cloud"));
  ASSERT_TRUE(save.is_regular_file());

  fs::remove(save);
  // A directory of the same name can be neither read nor overwritten as a file, which makes the
  // pull and the push fail.
  fs::create_directory(save);
  EXPECT_EQ(PullDevice("/../../../escaped"), "failed");
  ZVCloud::PushDeviceData("/../../../escaped", "data");
  Heard();
  EXPECT_THAT(m_payloads["onCloudPushDeviceData"], HasSubstr("storage failed"));
}

TEST_F(SandboxTest, TheLogStaysSmallAndKeepsTheLatest) {
  // This sends 300 times 10,000 characters, about 3 MB in total.
  for (int i = 0; i < 300; ++i) SdkTA::Track(fmt::format("event{}", i), std::string(10'000, 'x'));
  uintmax_t size = 0;
  // Adds up the files directly in the SDK folder, not just events.log, so a log that was set aside
  // counts as well.
  for (const auto& file : fs::directory_iterator(sandbox::SdkPath(""))) size += file.file_size();
  EXPECT_LE(size, 2 * sandbox::kMostLogBytes);
  EXPECT_THAT(engine::ReadFile(sandbox::SdkPath("events.log")).value(),
              HasSubstr("track\tevent299"));
}

TEST_F(SandboxTest, EveryListedGameHasAnIconOnDisk) {
  const auto games = ZVCB::GetMoreGames();
  EXPECT_GE(games.size(), 5);
  for (const ZVCBItemMoreGame& game : games) {
    // A missing file reads as an empty text and fails the comparison, which then names the game.
    EXPECT_THAT(engine::ReadFile(game.LocalImagePath).value_or(""), StartsWith("\x89PNG"))
        << game.Name;
  }
}

TEST_F(SandboxTest, FollowsItsConfiguration) {
  EXPECT_TRUE(ZVAd::HasAdWithGrades(1, "rewardedvideo_0"));
  EXPECT_FALSE(ZVAd::NeedConsent());
  LaunchWith(R"({"remote": {"n": 2, "on": true, "text": "t"}, "testSwitches": ["TestWin"],
                 "ads": false, "consent": true, "appVersion": "1.1.0"})");
  EXPECT_EQ(NyAppConfig::GetGameFunctionSettingFloat("n", 9), 2);
  EXPECT_TRUE(NyAppConfig::GetGameFunctionSettingBool("on", false));
  EXPECT_EQ(NyAppConfig::GetGameFunctionSettingString("text", ""), "t");
  // A value of the wrong type gives the caller's fallback.
  EXPECT_EQ(NyAppConfig::GetGameFunctionSettingFloat("text", 9), 9);
  EXPECT_TRUE(KVJni::IsTestOn("TestWin"));
  // Switches are matched by their whole name: "TestWin" does not turn on "Test".
  EXPECT_FALSE(KVJni::IsTestOn("Test"));
  EXPECT_TRUE(ZVAd::NeedConsent());
  EXPECT_EQ(KVJni::GetAppVersion(), "1.1.0");

  EXPECT_FALSE(ZVAd::HasAdWithGrades(1, "rewardedvideo_0"));
  EXPECT_FALSE(ZVCB::HasInterstitial());
  KVJni::ShowAD(true, false, "ticket", 0);
  KVJni::DoInitSdk();
  // With ads off, the request for a banner stays without an answer; the one message comes from
  // DoInitSdk.
  EXPECT_THAT(Heard(), ElementsAre("onDataDidChange"));
}

TEST_F(SandboxTest, ABrokenConfigurationIsLoggedAndLeavesTheDefaults) {
  // Covers text that is no JSON, JSON of the wrong shape, wrong types and versions that are
  // refused. A version needs three parts that are not negative, and 0.9.9 is turned down although
  // it has them.
  for (const char* config : {"", "{", "[]", "\xff", R"({"remote": 1, "testSwitches": "Test"})",
                             R"({"remote": {"n": null, "big": 1e300}, "testSwitches": [1]})",
                             R"({"ads": "no", "consent": 1, "appVersion": 2})",
                             R"({"appVersion": "0.9.9"})", R"({"appVersion": "1.2"})",
                             R"({"appVersion": "1.2.3.4"})", R"({"appVersion": "1.-2.3"})"}) {
    SCOPED_TRACE(config);
    LaunchWith(config);
    // Taking the errors also clears them, so each round has to log its own.
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(NyAppConfig::GetGameFunctionSettingFloat("n", 9), 9);
    EXPECT_FALSE(KVJni::IsTestOn("Test"));
    EXPECT_TRUE(ZVCB::HasInterstitial());
    EXPECT_FALSE(ZVAd::NeedConsent());
    EXPECT_EQ(KVJni::GetAppVersion(), "1.0.0");
  }
}

// In order: an unknown class, an unknown method, a missing argument and an argument of the wrong
// type.
TEST_F(SandboxTest, RefusesCallsThatAPhoneWouldRefuse) {
  constexpr engine::BridgeClass kBilling{"com.zorvi.billing.OlmoIap"};
  EXPECT_THROW(engine::BridgeClass{"no.Class"}.Call("restore"), engine::BridgeError);
  EXPECT_THROW(kBilling.Call("noMethod"), engine::BridgeError);
  EXPECT_THROW(kBilling.Call("purchase"), engine::BridgeError);
  EXPECT_THROW(kBilling.Call("purchase", 1), engine::BridgeError);
}

}  // namespace
