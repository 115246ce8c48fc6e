/*
 * Follows ads from the request through the overlay to the SDK's messages and the reward. A
 * successful show puts up an overlay, sends its request to the host after a short delay and then
 * waits for messages, which the tests send by hand. For a video the videoDismiss message carries
 * the answer that pays or refuses, and the dismissal closes the overlay; for an interstitial in
 * its place the dismissal does both. Listeners are added after the show but before the first
 * message, as that is when they are needed. The last tests replace the hand-sent messages with the
 * desktop sandbox.
 */
#include "ad_test.h"
#include "ads/widgets/button_watch_video.h"
#include "engine/ui/input.h"
#include "features/tasks/tasks_mgr.h"
#include "framework/events/event_system.h"
#include "sandbox/sandbox.h"
#include "store/iap/iap_mgr.h"

namespace {

using enum AdId;
using testing::ElementsAre;
using testing::IsEmpty;

class AdShowsTest : public AdTest {
 protected:
  // Posts a back key, lets a frame pass and tells whether the press can still be read. An open
  // overlay takes the press for itself, which makes this false.
  bool BackReachesTheGame() {
    engine::Input::PostBack();
    RunFrames();
    return engine::Input::BackJustPressed();
  }
};

TEST_F(AdShowsTest, AVideoPaysOnceWhicheverWayItEndsAndOnlyItsDismissalClosesTheOverlay) {
  // One way for a video to end: the messages sent in order, whether the overlay has to be tapped
  // afterwards, what the listener hears and how many videos are counted.
  struct Ending {
    const char* what;
    std::vector<std::pair<std::string, std::string>> messages;
    bool tapsTheOverlay;
    std::string heard;
    int counted;
  };
  const std::string dismissed = "onRewardedVideoDismissed";
  const Ending endings[] = {
      {"completed", {{"videoDismiss", "1"}, {dismissed, "{}"}}, false, "true RewardedVideo", 1},
      {"abandoned", {{"videoDismiss", "0"}, {dismissed, "{}"}}, false, "false RewardedVideo", 0},
      {"an unknown answer and then nothing",
       {{"videoDismiss", "2"}},
       true,
       "true RewardedVideo",
       1},
  };
  VideoIsCached();
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.what);
    // The count goes on over the three endings, so each is compared with its own start.
    const int before = VideosToday();
    ASSERT_TRUE(ads().ShowVideoAD(CoinShopVideo, false));
    ads().AddRewardVideoListener(CoinShopVideo, &m_owner, Note());
    EXPECT_EQ(OverlayCount(), 1);
    // The request goes out between 0.5 and 0.7 seconds after the show; the two waits enclose that
    // moment from both sides.
    Wait(0.5f);
    EXPECT_THAT(m_host->TakeCallsOf({"showVideo"}), IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(m_host->TakeCallsOf({"showVideo"}), ElementsAre("showVideoOnly('token')"));

    for (const auto& [message, payload] : ending.messages) {
      // Checked before each message: after the answer has been given the overlay must still be up,
      // and only the dismissal takes it down.
      EXPECT_EQ(OverlayCount(), 1) << "before " << message;
      Send(message, payload);
    }
    if (ending.tapsTheOverlay) {
      // The answer 2 is neither yes nor no, so nothing has been paid yet. The tap on the overlay
      // pays and closes it, which keeps a player from being stuck when no dismissal follows.
      EXPECT_THAT(TakeHeard(), IsEmpty());
      Wait(0.2f);
      Tap(Overlay());
    }
    EXPECT_EQ(OverlayCount(), 0);
    EXPECT_THAT(TakeHeard(), ElementsAre(ending.heard));
    EXPECT_EQ(VideosToday(), before + ending.counted);
  }
}

TEST_F(AdShowsTest, TheListenerAddedLastIsPaidWhateverItsPlacement) {
  VideoIsCached();
  ads().AddRewardVideoListener(DailyGoalVideo, &m_owner, Note("goal"));
  ads().AddRewardVideoListener(CoinShopVideo, &m_owner, Note("shop"));
  // A second listener for the same placement takes the place of the first, so "shop" is never
  // heard.
  ads().AddRewardVideoListener(CoinShopVideo, &m_owner, Note("shop again"));
  {
    // The listener goes with its owner at the closing brace. Had it stayed, it would have been
    // paid first, as the last one added.
    Owner gone;
    ads().AddRewardVideoListener(MagicWandVideo, &gone, Note("gone"));
  }
  // Each paid video uses up one listener, from the newest to the oldest: "shop again", then
  // "goal". The third finds none left and is not counted, although all three were shown from
  // CoinShopVideo.
  for (int video = 0; video < 3; ++video) {
    ASSERT_TRUE(ads().ShowVideoAD(CoinShopVideo, false));
    Wait(1);
    Send("videoDismiss", "1");
    Send("onRewardedVideoDismissed");
  }
  EXPECT_THAT(TakeHeard(),
              ElementsAre("shop again: true RewardedVideo", "goal: true RewardedVideo"));
  EXPECT_EQ(VideosToday(), 2);  // Nobody was paid for the third.
}

TEST_F(AdShowsTest, TheOverlayFreezesTheGameOnlyOnceItsLockRunsOutAndKeepsTheBackKey) {
  VideoIsCached();
  ASSERT_TRUE(ads().ShowVideoAD(CoinShopVideo, false));
  ads().AddRewardVideoListener(CoinShopVideo, &m_owner, Note());
  RunFrames(2);
  EXPECT_TRUE(ads().GetAdIsPresenting());
  EXPECT_EQ(Time::Scale(), 1);
  // Within the lock the overlay swallows both the tap and the back key, and stays up.
  Tap(Overlay());
  EXPECT_FALSE(BackReachesTheGame());
  EXPECT_EQ(OverlayCount(), 1);

  // Past the lock the game stands still and a tap gets through, while the back key is still
  // swallowed.
  Wait(0.8f);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(BackReachesTheGame());
  EXPECT_THAT(TakeHeard(), IsEmpty());
  // This tap pays without a message from the SDK. It also ends the presenting state, sets the time
  // scale back to 1 and frees the back key.
  Tap(Overlay());
  EXPECT_THAT(TakeHeard(), ElementsAre("true RewardedVideo"));
  EXPECT_FALSE(ads().GetAdIsPresenting());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(BackReachesTheGame());
}

// A pulse swells both sides alike; a shake pulls the picture and the text out of shape, and on
// real time, as the game freezes under the overlay after its lock.
TEST_F(AdShowsTest, TheOverlaysPictureAndTextShakeTheirScaleAndComeBackToTheirSize) {
  VideoIsCached();
  ASSERT_TRUE(ads().ShowVideoAD(CoinShopVideo, false));
  RunFrames(2);
  const Ref<Object> signs[] = {Overlay().Find("imageLoading"), Overlay().Find("textLoading")};
  float widestStretch[2] = {};
  // Enough frames for the shake to end, since the sizes are compared exactly after the loop.
  for (int frame = 0; frame < 95; ++frame) {
    RunFrames();
    for (int sign = 0; sign < 2; ++sign) {
      const Vec2 scale = signs[sign]->Scale();
      // The difference between the two sides tells the effects apart: a pulse to 1.1 by 1.1 gives
      // 0, a shake to 1.1 by 0.95 gives 0.15.
      widestStretch[sign] = std::max(widestStretch[sign], std::abs(scale.x - scale.y));
      // The shake may move the scale at most 0.15 from its rest; the small extra allows for float
      // rounding.
      EXPECT_LE(Distance(scale, {1, 1}), 0.15f + 1e-4f) << sign;
    }
  }
  for (int sign = 0; sign < 2; ++sign) {
    EXPECT_GT(widestStretch[sign], 0.05f) << sign;
    EXPECT_EQ(signs[sign]->Scale(), (Vec2{1, 1})) << sign;
  }
}

TEST_F(AdShowsTest, TwoRequestsKeepTheOverlayUpUntilBothHaveClosed) {
  VideoIsCached();
  InterstitialIsCached();
  ASSERT_TRUE(ads().ShowVideoAD(CoinShopVideo, false));
  // A second request is accepted while the first still waits under its overlay, and it brings an
  // overlay of its own.
  ASSERT_TRUE(ads().ShowInterstitialAD(WinInterstitial));
  RunFrames(2);
  EXPECT_EQ(OverlayCount(), 2);
  // Closes the video's overlay alone. The interstitial's waits for its own message, whatever the
  // order of the requests was.
  Send("onRewardedVideoDismissed");
  EXPECT_EQ(OverlayCount(), 1);
  Send("onInterstitialDismissed");
  EXPECT_EQ(OverlayCount(), 0);
}

TEST_F(AdShowsTest, AnInterstitialInAVideosPlaceAlwaysPaysAndCounts) {
  // The video policy now names interstitials only, so ShowVideoAD has to fill the request with
  // one.
  m_host->remote["ad_policy_fill_video"] = "[in:7]";
  InterstitialIsCached();
  ASSERT_TRUE(ads().ShowVideoAD(CoinShopVideo, false));
  ads().AddRewardVideoListener(CoinShopVideo, &m_owner, Note());
  Wait(0.5f);
  EXPECT_THAT(m_host->TakeCallsOf({"show"}), IsEmpty());
  Wait(0.2f);
  // The request goes out through the interstitial call and with the interstitial's placement,
  // after the same delay as a video.
  EXPECT_THAT(m_host->TakeCallsOf({"show"}),
              ElementsAre("showADMobInterstitialOnly('token', 'fullscreen_0')"));
  EXPECT_EQ(OverlayCount(), 1);

  Send("videoDismiss", "0");  // Not this show's answer.
  EXPECT_THAT(TakeHeard(), IsEmpty());
  // No answer comes before this, so the dismissal alone pays, and it counts as a video watched
  // today.
  Send("onInterstitialDismissed");
  EXPECT_THAT(TakeHeard(), ElementsAre("true Interstitial"));
  EXPECT_EQ(VideosToday(), 1);
  EXPECT_EQ(OverlayCount(), 0);
}

// A task that notes each video the ad manager reports as paid.
class VideoTask : public BasicTaskCreator<VideoTask> {
 public:
  // Keeps a reference to the test's vector, which therefore has to outlive the task.
  explicit VideoTask(std::vector<std::string>& heard) : m_heard(heard) {}
  void OnWatchVideo() override { m_heard.push_back("task"); }

 private:
  std::vector<std::string>& m_heard;
};

TEST_F(AdShowsTest, TheTasksHearOfEveryVideoThatPaysBeforeItsScreenIsPaid) {
  std::vector<std::string> heard;
  // Set before OnStart, so that the manager starts with this one task and not with the game's own.
  TasksMgr::SetTaskFactory([&] {
    std::vector<std::unique_ptr<BasicTask>> tasks;
    tasks.push_back(std::make_unique<VideoTask>(heard));
    return tasks;
  });
  TasksMgr::S().OnStart();
  // Writes to the same vector as the task, so the comparison covers the order of the two as well
  // as their presence.
  const auto noteScreen = [&](bool result, AdType type) {
    heard.push_back((result ? "true " : "false ") + std::string(NameOf(type)));
  };
  struct Case {
    const char* what;
    const char* fill;
    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::string> heard;
  };
  const std::string dismissed = "onRewardedVideoDismissed";
  const Case cases[] = {
      {"completed",
       "[rv:7]",
       {{"videoDismiss", "1"}, {dismissed, "{}"}},
       {"task", "true RewardedVideo"}},
      {"abandoned", "[rv:7]", {{"videoDismiss", "0"}, {dismissed, "{}"}}, {"false RewardedVideo"}},
      {"an interstitial in its place",
       "[in:7]",
       {{"onInterstitialDismissed", R"({"token":"token"})"}},
       {"task", "true Interstitial"}},
  };
  VideoIsCached();
  InterstitialIsCached();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    m_host->remote["ad_policy_fill_video"] = test.fill;
    ASSERT_TRUE(ads().ShowVideoAD(CoinShopVideo, false));
    ads().AddRewardVideoListener(CoinShopVideo, &m_owner, noteScreen);
    Wait(1);
    // The abandoned case expects no "task" at all: the tasks hear of paid videos, not of shown
    // ones.
    for (const auto& [message, payload] : test.messages) Send(message, payload);
    EXPECT_EQ(heard, test.heard);
    heard.clear();
  }
  // The factory refers to the local vector, so it is taken out before that goes away.
  TasksMgr::SetTaskFactory({});
}

TEST_F(AdShowsTest, TheOwnGamesCanStandInForAnInterstitial) {
  m_host->answers["hasZorviInterstitialOnly"] = true;
  // No interstitial is cached here, but one of the own games is ready, and the placement's policy
  // lets it fill in.
  ASSERT_EQ(ads().GetInterstitialADType(PauseInterstitial), AdType::CrossPromotion);
  ASSERT_TRUE(ads().ShowInterstitialAD(PauseInterstitial));
  EXPECT_EQ(OverlayCount(), 1);
  Wait(0.4f);
  // This request carries an empty token, unlike those for the other ads.
  EXPECT_THAT(m_host->TakeCallsOf({"show"}), ElementsAre("showZorviInterstitialOnly('')"));
  EXPECT_EQ(ads().GetCoolDownTime(CrossPromotion), 300);

  // The own games close with a message of their own, and that is the one that must take the
  // overlay down.
  Send("interstitialDidClose", "own");
  EXPECT_EQ(OverlayCount(), 0);
}

TEST_F(AdShowsTest, NothingToFillIsReportedWithAnAlertWhenAsked) {
  // The second argument asks for the alert when nothing can be shown.
  EXPECT_FALSE(ads().ShowVideoAD(CoinShopVideo, true));
  EXPECT_TRUE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert));
  // Shows report a no-fill without being told to, unlike the AskFor calls. Each report is followed
  // by enablePlacementSubs for the placement that came up empty.
  EXPECT_FALSE(ads().ShowInterstitialAD(WinInterstitial));
  EXPECT_THAT(
      m_host->TakeCallsOf({"onAdPresent", "enablePlacement"}),
      ElementsAre("onAdPresentByToken('token', 3, false)", "enablePlacementSubs('rewardedvideo_0')",
                  "onAdPresentByToken('token', 2, false)", "enablePlacementSubs('fullscreen_0')"));
  EXPECT_EQ(OverlayCount(), 0);
}

// The token is taken once, before the cache is asked, whether or not anything shows.
TEST_F(AdShowsTest, EachShowTakesItsTokenBeforeItDecides) {
  // The first question to the SDK, and how often the token was taken.
  const auto firstAsked = [&] {
    std::vector<std::string> asked;
    // Takes the list and leaves it empty, so the next call sees only what was asked after this
    // one.
    for (std::string& method : std::exchange(m_host->askedMethods, {})) {
      if (method.starts_with("getToken") || method.starts_with("has") ||
          method.starts_with("cacheCount")) {
        asked.push_back(std::move(method));
      }
    }
    return fmt::format("{} {}", asked.empty() ? "" : asked.front(),
                       std::ranges::count(asked, "getToken"));
  };
  // Throws away what was asked while the test was set up.
  m_host->askedMethods.clear();
  EXPECT_FALSE(ads().ShowVideoAD(CoinShopVideo, false));
  EXPECT_EQ(firstAsked(), "getToken 1");
  EXPECT_FALSE(ads().ShowInterstitialAD(WinInterstitial));
  EXPECT_EQ(firstAsked(), "getToken 1");

  VideoIsCached();
  ASSERT_TRUE(ads().ShowVideoAD(CoinShopVideo, false));
  EXPECT_EQ(firstAsked(), "getToken 1");
  InterstitialIsCached();
  ASSERT_TRUE(ads().ShowInterstitialAD(WinInterstitial));
  EXPECT_EQ(firstAsked(), "getToken 1");
  // Lets both delayed requests go out. The result " 0" then means that neither a token nor the
  // cache was asked for again.
  Wait(1);
  EXPECT_EQ(firstAsked(), " 0") << "the shows use the tokens they took";
}

// The spin button may take the watch-video button's place while its video plays.
TEST_F(AdShowsTest, AWatchVideoButtonPaysForItsVideoUntilItIsDestroyed) {
  VideoIsCached();
  // Without a rest the same button can be tapped a second time further down.
  m_host->remote["ad_policy_cd_game_coins"] = "none";
  Object& button = engine::Instantiate(
      [](Object& parent) -> Object& {
        return BuildButtonWatchVideo(parent, ButtonWatchVideo::Position::Game);
      },
      *UIMgr::S().uiCanvas);
  RunFrames();
  const Object& content = *button.FindDescendant("buttonContent");
  const int coins = player().coins();

  ASSERT_TRUE(content.IsActiveInHierarchy());
  Tap(content);
  ASSERT_EQ(OverlayCount(), 1);
  // Hides the content while the video plays. The button object itself stays, and with it the
  // listener that has to pay.
  Korva::EventSystem::S().Send(UICommonMessage::GameSpinButtonWillAppear);
  Wait(1);
  EXPECT_FALSE(content.IsActiveInHierarchy());
  Send("videoDismiss", "1");
  // The coins are there on the answer already, before the dismissal closes the overlay.
  EXPECT_EQ(player().coins(), coins + GameDefines::S()->kWatchAdReward);
  Send("onRewardedVideoDismissed");

  // Brings the content back, so that it can be tapped for the second video.
  Korva::EventSystem::S().Send(UICommonMessage::GameSpinButtonWillDisappear);
  Wait(1);
  Tap(content);
  // Destroys the button in the middle of its video. The answer that follows finds nobody to pay,
  // so coins and count stay where the first video left them. The reference content must not be
  // used from here on.
  button.Destroy();
  Wait(1);
  Send("videoDismiss", "1");
  EXPECT_EQ(player().coins(), coins + GameDefines::S()->kWatchAdReward);
  EXPECT_EQ(VideosToday(), 1);
}

TEST_F(AdShowsTest, OnlyTheGamesWatchVideoButtonGoesWhenTheAdsAreBoughtOff) {
  VideoIsCached();
  std::map<ButtonWatchVideo::Position, Ref<Object>> contents;
  for (const auto position : {ButtonWatchVideo::Position::Home, ButtonWatchVideo::Position::Game}) {
    Object& button = engine::Instantiate(
        [position](Object& parent) -> Object& { return BuildButtonWatchVideo(parent, position); },
        *UIMgr::S().uiCanvas);
    contents[position] = button.FindDescendant("buttonContent");
  }
  const auto shown = [&](ButtonWatchVideo::Position position) {
    return contents[position]->IsActiveInHierarchy();
  };
  Wait(1);
  ASSERT_TRUE(shown(ButtonWatchVideo::Position::Home));
  ASSERT_TRUE(shown(ButtonWatchVideo::Position::Game));

  // Raises the purchase event directly, without going through a store. A purchase that holds no
  // removal of ads must leave both buttons in place.
  IAPMgr::S().eventPurchaseSuccessed(IAPDataNormal{});
  Wait(1);
  EXPECT_TRUE(shown(ButtonWatchVideo::Position::Game)) << "coins alone keep the ads";
  IAPMgr::S().eventPurchaseSuccessed(IAPNoADBundle{});
  Wait(1);
  // The purchase hides the button in the game, while the one at home stays.
  EXPECT_FALSE(shown(ButtonWatchVideo::Position::Game));
  EXPECT_TRUE(shown(ButtonWatchVideo::Position::Home));
}

// The desktop's ads over the real overlay: input goes to the ad, never through it.
class SandboxAdsTest : public AdTest {
 protected:
  SandboxAdsTest() {
    // AdTest's constructor has run by now, so the sandbox is installed over what it set up.
    sandbox::Install();
    RunFrames();
  }
};

TEST_F(SandboxAdsTest, AWatchedVideoPaysOnceAndAnAbandonedOneNever) {
  enum class Ending { Watched, ClosedByButton, ClosedByBackKey };
  for (const Ending ending : {Ending::Watched, Ending::ClosedByButton, Ending::ClosedByBackKey}) {
    SCOPED_TRACE(static_cast<int>(ending));
    ASSERT_TRUE(ads().ShowVideoAD(CoinShopVideo, false));
    ads().AddRewardVideoListener(CoinShopVideo, &m_owner, Note());
    // Beyond the overlay's delay, so the sandbox has had its request and its sheet is up.
    Wait(1.5f);
    ASSERT_TRUE(sandbox::IsSheetShowing());
    // Past the overlay's lock: a tap that reached it would pay at once.
    TapAt({540, 960});
    // The tap has to end at the sheet; the sheet's own ending decides about the reward.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    if (ending == Ending::ClosedByButton) {
      Tap(*Scene::Find("Sandbox")->FindDescendant("buttonClose"));
    } else if (ending == Ending::ClosedByBackKey) {
      engine::Input::PostBack();
    }
    // For the watched case this is the rest of the video, which ends untouched; the closed ones
    // are long finished.
    Wait(3);
    EXPECT_FALSE(sandbox::IsSheetShowing());
    EXPECT_THAT(TakeHeard(), ElementsAre(ending == Ending::Watched ? "true RewardedVideo"
                                                                   : "false RewardedVideo"));
    EXPECT_EQ(OverlayCount(), 0);
    // The game was frozen under the overlay, and each of the endings has to set it going again.
    EXPECT_EQ(Time::Scale(), 1);
  }
  // Of the three videos only the watched one counts towards the day.
  EXPECT_EQ(VideosToday(), 1);
}

}  // namespace
