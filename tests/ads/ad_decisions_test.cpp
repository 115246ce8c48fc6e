/*
 * Checks the questions asked before an ad shows: may this placement show now, which kind would
 * fill it, and how long must it still rest. In the answers CoolDownTime means not now and None
 * means nothing to fill, and the difference matters because a no-fill can be reported and counts
 * towards widening a fill policy. The tests move time with m_now, deals with SetPlays and the
 * level with SetWins, while the host's maps say what is cached. Some of them also show ads, since
 * a show starts a rest and takes a shared policy back to its first cell.
 */
#include "ad_test.h"

namespace {

using enum AdId;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class AdDecisionsTest : public AdTest {
 protected:
  // No time cool-downs, so that one placement can be asked again and again.
  void WithoutCoolDowns() {
    // These are names of cool-down policies, not of placements, so one entry frees all the
    // placements that share it.
    for (const char* name : {"forced", "result_high", "home_coins", "game_coins", "flip_card"}) {
      m_host->remote[std::string("ad_policy_cd_") + name] = "none";
    }
  }
};

TEST_F(AdDecisionsTest, DecidesWhetherEachKindMayShowNow) {
  // Both steps are kept as functions and run inside the loop, after the state has been reset.
  // Values worked out while the table is built would not see what their own case arranges.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<AdType()> decide;
    AdType expected;
  };
  const auto banner = [] { return ads().GetBannerType(GameBanner); };
  const auto interstitial = [] { return ads().GetInterstitialADType(WinInterstitial); };
  const auto video = [] { return ads().GetVideoADType(CoinShopVideo); };
  const auto noAds = [this] { m_host->answers["isIAPNoAD"] = true; };
  const auto nothing = [] {};
  // A value outside the named placements, for which the tables have no row. The cases that use it
  // expect CoolDownTime, so a missing row closes a placement even when an ad is cached.
  const AdId unlisted = static_cast<AdId>(99);
  using enum AdType;
  const Case cases[] = {
      {"a banner", nothing, banner, Banner},
      {"a banner below its level", [] { SetWins(0); }, banner, CoolDownTime},
      {"a banner with no ads bought", noAds, banner, CoolDownTime},
      {"a cached interstitial", [this] { InterstitialIsCached(); }, interstitial, Interstitial},
      {"an interstitial with nothing cached", nothing, interstitial, None},
      {"an interstitial below its level",
       [this] {
         InterstitialIsCached();
         SetWins(3);
       },
       interstitial, CoolDownTime},
      {"an interstitial opened earlier remotely",
       [this] {
         InterstitialIsCached();
         SetWins(0);
         // With the remote level at 1, a player without a single win is already let in.
         m_host->remote["st_full_win"] = 1.0f;
       },
       interstitial, Interstitial},
      {"an interstitial switched off remotely",
       [this] {
         InterstitialIsCached();
         m_host->remote["is_full_win"] = false;
       },
       interstitial, CoolDownTime},
      {"an interstitial over another ad",
       [this] {
         InterstitialIsCached();
         m_host->answers["isAdPresent"] = true;
       },
       interstitial, CoolDownTime},
      {"an interstitial with no ads bought",
       [&] {
         InterstitialIsCached();
         noAds();
       },
       interstitial, CoolDownTime},
      {"an interstitial with no ads bought where nothing can be bought",
       [&] {
         InterstitialIsCached();
         noAds();
         // The purchase blocks forced ads only where purchases are supported; with this answer the
         // same noAds() no longer does.
         m_host->answers["isIAPSupported"] = false;
       },
       interstitial, Interstitial},
      {"an interstitial of a placement that needs two cached", [this] { InterstitialIsCached(); },
       [] { return ads().GetInterstitialADType(PauseInterstitial); }, None},
      {"an interstitial from one network only",
       [this] {
         InterstitialIsCached();
         m_host->remote["pf_full_win"] = 4.0f;
         // With a platform mask set, a cached ad of the wrong network counts as nothing to fill,
         // so the answer is None and not CoolDownTime.
         m_host->answers["hasAdWithPlatforms"] = false;
       },
       interstitial, None},
      {"a cached video", [this] { VideoIsCached(); }, video, RewardedVideo},
      {"a video with no ads bought",
       [&] {
         VideoIsCached();
         noAds();
       },
       video, RewardedVideo},
      {"a video with nothing cached", nothing, video, None},
      {"a video at the daily cap",
       [this] {
         VideoIsCached();
         m_host->remote["OneDayMaxVideos"] = 2.0f;
         // Reaching the cap is enough: two videos watched against a cap of 2 already refuse the
         // third.
         DataMgr::S().adInfo().SetTodayWatchVideoCount(2);
       },
       video, CoolDownTime},
      {"the own games' interstitial",
       [this] { m_host->answers["hasZorviInterstitialOnly"] = true; },
       [] { return ads().GetCrossPromotionADType(AdId::CrossPromotion); }, CrossPromotion},
      {"the own games' interstitial when none is ready", nothing,
       [] { return ads().GetCrossPromotionADType(AdId::CrossPromotion); }, None},
      {"a banner of a placement without rows", nothing,
       [=] { return ads().GetBannerType(unlisted); }, CoolDownTime},
      {"an interstitial of a placement without rows", [this] { InterstitialIsCached(); },
       [=] { return ads().GetInterstitialADType(unlisted); }, CoolDownTime},
      {"a video of a placement without rows", [this] { VideoIsCached(); },
       [=] { return ads().GetVideoADType(unlisted); }, CoolDownTime},
      {"an interstitial of a placement without a delay", [this] { InterstitialIsCached(); },
       [] { return ads().GetInterstitialADType(AdId::CrossPromotion); }, CoolDownTime},
  };
  // The answers start with entries that the cases rely on, so they are restored from this copy,
  // while the other maps are simply emptied. Without the reset a case would inherit what the one
  // before it arranged.
  const auto baseline = m_host->answers;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    m_host->answers = baseline;
    m_host->remote.clear();
    m_host->readyGrades.clear();
    m_host->cached.clear();
    DataMgr::S().adInfo().SetTodayWatchVideoCount(0);
    // The config test keeps the listed placements' levels below 10, so nine wins open them; cases
    // about a closed placement lower the wins themselves.
    SetWins(9);
    each.arrange();
    EXPECT_EQ(each.decide(), each.expected);
  }
}

TEST_F(AdDecisionsTest, AskingReportsANoFillOnlyWhenTold) {
  EXPECT_FALSE(ads().AskForAVideo(CoinShopVideo));
  EXPECT_FALSE(ads().AskForAnInterstitial(WinInterstitial));
  // TakeCallsOf matches part of a name, so this also covers onAdPresentByToken. It hands calls
  // over once, and the next check sees only newer ones.
  EXPECT_THAT(m_host->TakeCallsOf({"onAdPresent"}), IsEmpty());

  // The second argument asks for the report. The video's report carries 3 and the interstitial's
  // 2, both ending in false.
  EXPECT_FALSE(ads().AskForAVideo(CoinShopVideo, true));
  EXPECT_FALSE(ads().AskForAnInterstitial(WinInterstitial, true));
  SetWins(0);
  EXPECT_FALSE(ads().AskForAnInterstitial(WinInterstitial, true));  // Not now: no report.
  EXPECT_THAT(m_host->TakeCallsOf({"onAdPresent"}),
              ElementsAre("onAdPresentByToken('token', 3, false)",
                          "onAdPresentByToken('token', 2, false)"));
}

TEST_F(AdDecisionsTest, PlacementsThatShareACoolDownRestTogether) {
  InterstitialIsCached();
  ASSERT_TRUE(ads().ShowInterstitialAD(WinInterstitial));
  EXPECT_EQ(ads().GetCoolDownTime(WinInterstitial), 300);
  // GiveUpInterstitial has not been shown itself; it rests because of the show of WinInterstitial.
  EXPECT_EQ(ads().GetInterstitialADType(GiveUpInterstitial), AdType::CoolDownTime);
  Wait(1);
  Send("onInterstitialDismissed");

  // One second has passed in Wait, so this makes 299 of the 300 and leaves 1. The second added
  // below ends the rest exactly at 0, and the placement opens at that moment and not one second
  // later.
  m_now += std::chrono::seconds(298);
  EXPECT_EQ(ads().GetCoolDownTime(GiveUpInterstitial), 1);
  EXPECT_EQ(ads().GetInterstitialADType(GiveUpInterstitial), AdType::CoolDownTime);
  m_now += std::chrono::seconds(1);
  EXPECT_EQ(ads().GetCoolDownTime(GiveUpInterstitial), 0);
  EXPECT_EQ(ads().GetInterstitialADType(GiveUpInterstitial), AdType::Interstitial);

  // The scarce video rests for deals, and the ordinary one beside it not at all.
  VideoIsCached();
  SetWins(20);
  ASSERT_TRUE(ads().ShowVideoAD(ResultHighValueVideo, false));
  std::vector<bool> offered;
  // Asks at 10, 11, 12, 13 and 14 plays. The first four are refused and the one at 14 is granted.
  for (int deal = 0; deal <= 4; ++deal) {
    SetPlays(10 + deal);
    offered.push_back(ads().AskForAVideo(ResultHighValueVideo));
  }
  EXPECT_THAT(offered, ElementsAre(false, false, false, false, true));
  EXPECT_TRUE(ads().AskForAVideo(ResultVideo));
  EXPECT_EQ(ads().GetCoolDownTime(ResultHighValueVideo), 0);  // Deals show no countdown.
}

TEST_F(AdDecisionsTest, TheCoolDownsThatPlayersSeeCountDownWithinTheHour) {
  VideoIsCached();
  for (const AdId id : {HomeWatchVideo, GameWatchVideo}) {
    SCOPED_TRACE(NameOf(id));
    ASSERT_TRUE(ads().ShowVideoAD(id, false));
    EXPECT_GT(ads().GetCoolDownTime(id), 0);
    // Below 3600 seconds the time left can be written in minutes and seconds alone.
    EXPECT_LT(ads().GetCoolDownTime(id), 3600);
    Wait(1);
    // Ends this show, answer first and dismissal second, before the loop tries the next placement.
    Send("videoDismiss", "1");
    Send("onRewardedVideoDismissed");
  }
}

TEST_F(AdDecisionsTest, EachDealWithoutAFillWidensTheSharedCell) {
  WithoutCoolDowns();
  m_host->remote["ad_policy_fill_full"] = "[in:1]-2-[in:2]-3-[in:4]";
  m_host->cached[kInterstitialBit] = 1;  // Enough of them, just never of the grade asked.
  // Two placements share the policy, and so its memory. No-fills before the first deal and a
  // second no-fill within a deal count for nothing.
  const std::pair<int, AdId> asks[] = {
      {0, WinInterstitial}, {0, GiveUpInterstitial}, {1, WinInterstitial}, {2, GiveUpInterstitial},
      {3, WinInterstitial}, {3, GiveUpInterstitial}, {4, WinInterstitial}, {5, GiveUpInterstitial},
      {6, WinInterstitial}, {7, GiveUpInterstitial}};
  // The intervals count deals without a fill. Deals 1 and 2 use up the 2, so grade 2 is asked from
  // deal 3 on; deals 3, 4 and 5 use up the 3, so grade 4 is asked from deal 6 on. The answer stays
  // None throughout, as no grade is ready.
  for (const auto& [plays, id] : asks) {
    SetPlays(plays);
    EXPECT_EQ(ads().GetInterstitialADType(id), AdType::None);
  }
  EXPECT_THAT(m_host->askedGrades, ElementsAre(1, 1, 1, 1, 2, 2, 2, 2, 4, 4));

  // A show starts it again from the first cell.
  SetPlays(8);
  // By now the policy stands at its third cell, which asks for grade 4, so this is the grade that
  // lets the show succeed.
  m_host->readyGrades["fullscreen_0"] = 4;
  m_host->cached[kInterstitialBit] = 1;
  ASSERT_TRUE(ads().ShowInterstitialAD(WinInterstitial));
  // Drops the grades asked during the show, so that the last check sees the next question alone.
  m_host->askedGrades.clear();
  SetPlays(9);
  EXPECT_EQ(ads().GetInterstitialADType(WinInterstitial), AdType::None);
  EXPECT_THAT(m_host->askedGrades, ElementsAre(1));
}

TEST_F(AdDecisionsTest, AVideoNeedsAsManyCachedAsItsCellAsksOfItsKind) {
  WithoutCoolDowns();
  // The last count of a kind in a cell holds for every entry of that kind.
  m_host->remote["ad_policy_fill_video"] = "[rv:1:3,rv:2:2]";
  m_host->cached[kVideoBit] = 1;  // Of each grade asked.
  m_host->readyGrades["rewardedvideo_0"] = 1;
  EXPECT_EQ(ads().GetVideoADType(CoinShopVideo), AdType::None);  // 1 of 2.
  // Ready grades are bits: 1 serves the entry rv:1 only, while 3 is 1 + 2 and serves rv:2 as well.
  // The cached ads of the two entries are added up before they are compared with the count.
  m_host->readyGrades["rewardedvideo_0"] = 3;
  EXPECT_EQ(ads().GetVideoADType(CoinShopVideo), AdType::RewardedVideo);  // 1 + 1 of 2.

  m_host->remote["ad_policy_fill_video"] = "[]";
  // An empty cell has no entry to ask for, so nothing fills it although videos are ready.
  EXPECT_EQ(ads().GetVideoADType(CoinShopVideo), AdType::None);
}

TEST_F(AdDecisionsTest, AnInterstitialStandsInForAVideoOnlyWhereItsEndWillBeHeard) {
  // The video policy now names interstitials only, so a video request can be filled by nothing
  // else.
  m_host->remote["ad_policy_fill_video"] = "[in:7]";
  InterstitialIsCached();
  EXPECT_EQ(ads().GetVideoADType(CoinShopVideo), AdType::Interstitial);

  m_host->answers["isOrganic"] = true;
  EXPECT_EQ(ads().GetVideoADType(CoinShopVideo), AdType::None);
  m_host->answers["isOrganic"] = false;

  // A cross-promotion never reports the dismissal that pays, so it may not stand in.
  m_host->remote["ad_policy_fill_full_only"] = "[cp:0]";
  m_host->answers["hasZorviInterstitialOnly"] = true;
  // The substitute placement itself would accept the cross-promotion. It is the video question
  // that turns this answer into None.
  EXPECT_EQ(ads().GetInterstitialADType(VideoSubstitute), AdType::CrossPromotion);
  EXPECT_EQ(ads().GetVideoADType(CoinShopVideo), AdType::None);
  // The show refuses just as the question did, and nothing reaches the host.
  EXPECT_FALSE(ads().ShowVideoAD(CoinShopVideo, false));
  EXPECT_THAT(m_host->TakeCallsOf({"showZorvi"}), IsEmpty());
}

TEST_F(AdDecisionsTest, BannerPausesNestFourDeep) {
  ads().ShowBanner(GameBanner);
  EXPECT_THAT(m_host->TakeCallsOf({"showAD"}), ElementsAre("showAD(true, false, 0, 'token')"));
  ads().ResumeBanner();  // Nothing to resume.
  // The first pause hides the banner and the others only deepen the count, which stops at four:
  // the fifth adds nothing, so the fourth resume shows the banner again.
  for (int pause = 0; pause < 5; ++pause) ads().PauseBanner();
  EXPECT_THAT(m_host->TakeCallsOf({"showAD"}), ElementsAre("showAD(false, false, 0, 'token')"));
  std::vector<size_t> shownAt;
  for (int resume = 1; resume <= 5; ++resume) {
    ads().ResumeBanner();
    // Taking the calls after each resume ties a showAD to the resume that caused it.
    if (!m_host->TakeCallsOf({"showAD"}).empty()) shownAt.push_back(resume);
  }
  EXPECT_THAT(shownAt, ElementsAre(4));

  ads().HideBanner();
  ads().PauseBbanner();
  ads().ResumeBbanner();
  // The one call left is that of HideBanner, with an empty token; the pause and resume after it
  // reach the host with none of these calls.
  EXPECT_THAT(m_host->TakeCallsOf({"showAD", "hide", "resume", "showNative"}),
              ElementsAre("showAD(false, false, 0, '')"));
}

TEST_F(AdDecisionsTest, FillListenersHearOfNewAdsUntilRemoved) {
  std::vector<std::string> heard;
  // Each listener keeps its own copy of who, because it is called long after this lambda has
  // returned.
  const auto listener = [&](std::string who) {
    return [&heard, who](AdType type) { heard.push_back(who + " " + NameOf(type)); };
  };
  EXPECT_EQ(ads().AddAdFillChangedListener(&m_owner, listener("a")), 1);
  EXPECT_EQ(ads().AddAdFillChangedListener(&m_owner, listener("b")), 2);
  ads().RemoveAdFillChangedListener(2);
  // An id that was not given out is ignored. The next listener gets 3 and not the freed 2, so an
  // old id cannot remove a newer listener.
  ads().RemoveAdFillChangedListener(7);
  EXPECT_EQ(ads().AddAdFillChangedListener(&m_owner, listener("c")), 3);

  Send("onRewardedVideoLoaded");
  Send("onInterstitialLoaded");
  // A loaded banner is not announced to the listeners.
  Send("onBannerLoaded");
  EXPECT_THAT(
      heard, ElementsAre("a RewardedVideo", "c RewardedVideo", "a Interstitial", "c Interstitial"));
}

}  // namespace
