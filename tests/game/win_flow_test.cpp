/*
 * Follows what happens after a win: the choice of banner, the best score, result and chest
 * dialogs, the experience bar, and the home and pause menus. The plain tests call pure functions
 * with tables of values. The others launch the game, set the player's wins, coins or tier progress
 * to reach one situation, open a dialog directly and compare labels, balance and callbacks. Win
 * counts must be set before a dialog is shown, as they decide its banner, its ads and its offers.
 */
#include "engine/scene/time.h"
#include "engine/ui/slider.h"
#include "framework/events/event_system.h"
#include "game/dev/test_dialog.h"
#include "game/menus/home_dialog.h"
#include "game/menus/pause_panel.h"
#include "game/screens_fixture.h"
#include "game/win/best_score_dialog.h"
#include "game/win/exp_bar.h"
#include "game/win/result_dialog.h"
#include "game/win/result_reward_dialog.h"
#include "game/win/win_banner.h"
#include "platform/records/ad_info.h"
#include "platform/sdk/zv_cb.h"
#include "profile/difficulty.h"
#include "profile/player.h"
#include "profile/record.h"
#include "profile/settings.h"
#include "ui/kit/pictures.h"

namespace {

using testing::ElementsAre;

Player& ThePlayer() { return DataMgr::S().player(); }

TEST(WinBannerTest, TheFirstThatAppliesWins) {
  struct Case {
    int winsToday;
    int level;
    bool allTimeScore, todayScore, todayMoves, todayTime;
    const char* key;
    int bonus;
  };
  // The rows go down in precedence, and the upper ones also set flags of lower rows to show that
  // those lose: the day's first win beats even an all-time score. Wins 5 and 20 of the day earn a
  // bonus equal to winExp, win 7 does not, and win 10 gets none because level 2520 is already
  // maxLevel.
  const Case cases[] = {
      {1, 3, true, true, true, true, "TodayFirstWin", 0},
      {2, 3, true, true, false, false, "Highest Score in History", 0},
      {2, 3, false, true, true, false, "Highest Score Today", 0},
      {3, 3, false, false, true, true, "Fewest Moves Today", 0},
      {3, 3, false, false, false, true, "Shortest Time Today", 0},
      {5, 3, false, false, false, false, "Win of the day", 10},
      {20, 3, false, false, false, false, "Win of the day", 10},
      {10, 2520, false, false, false, false, "Congratulations You Won", 0},
      {7, 3, false, false, false, false, "Congratulations You Won", 0},
  };
  for (const Case& c : cases) {
    Record::TotalRecord allTime, today;
    allTime.scoreNew = c.allTimeScore;
    today.scoreNew = c.todayScore;
    today.movesNew = c.todayMoves;
    today.timeNew = c.todayTime;
    const WinBanner banner = ChooseWinBanner({.winsToday = c.winsToday,
                                              .level = c.level,
                                              .maxLevel = 2520,
                                              .winExp = 10,
                                              .allTime = allTime,
                                              .today = today});
    EXPECT_EQ(banner.key, c.key) << c.winsToday;
    EXPECT_EQ(banner.bonusExp, c.bonus) << c.winsToday;
  }
}

TEST(TestDialogTest, AddedCoinsStopAtTheLargestCount) {
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(TestDialog::AddCoinsSaturated(100, 50), 150);
  // Lands exactly on the largest int, the last sum that needs no clamping.
  EXPECT_EQ(TestDialog::AddCoinsSaturated(kMost - 10, 10), kMost);
  // A plain int addition would overflow here, which is undefined behaviour, so the sum has to be
  // limited before it is formed in an int.
  EXPECT_EQ(TestDialog::AddCoinsSaturated(kMost - 10, 2'000'000'000), kMost);
  EXPECT_EQ(TestDialog::ParseInteger("120"), 120);
  // The whole text must be a number; leading digits alone are not accepted.
  EXPECT_EQ(TestDialog::ParseInteger("12x"), std::nullopt);
  EXPECT_EQ(TestDialog::ParseInteger(""), std::nullopt);
  // Eleven digits do not fit an int, and the parser reports that as no value instead of clamping
  // it.
  EXPECT_EQ(TestDialog::ParseInteger("99999999999"), std::nullopt);
}

class WinFlowTest : public ScreensTest {
 protected:
  // The page's top bar flies them; this notes each amount.
  void NoteCoinFlights() {
    // The first argument of RefreshCoins is the amount. Amounts are appended in the order sent, so
    // a test can check both how many flights there were and how large each was.
    Korva::EventSystem::S().Register(
        UICommonMessage::RefreshCoins, &m_bar,
        [this](int, const Korva::EventArgs& args) { m_flights.push_back(args.Get<int>(0)); });
  }

  // The owner under which the tests register their event listeners.
  Owner m_bar;
  std::vector<int> m_flights;
};

// A daily challenge is one suit while four are chosen: the banner must read the one-suit records.
TEST_F(WinFlowTest, TheBannerReadsTheRecordsOfTheDealJustWon) {
  LaunchWithScreens();
  DataMgr::S().settings().SetSuit(3);
  Record& record = DataMgr::S().record();
  // The win is filed under 0 while the suit setting is 3, so a banner that looked up the records
  // of the setting would find no new score.
  record.AddNewRecord(true, 0, 900, 100, 300);
  // Not the day's first win, as that has a banner of its own which would come before the record.
  ThePlayer().SetDailyWinCount(2);
  ThePlayer().SetTotalWinCount(2);

  BestScoreDialog::Show({});
  Wait(1.5);
  EXPECT_EQ(TextOf("BestScoreDialog/textTitle"), "Highest score ever!");
}

TEST_F(WinFlowTest, TheBestScoreDialogWaitsForTheEndOfTheWinAnimation) {
  LaunchWithScreens();
  // The fifth win of the day is a milestone, which adds 10 experience as the dialog opens; the
  // total is therefore read before Show.
  ThePlayer().SetDailyWinCount(5);
  const int exp = ThePlayer().totalExp();
  int shown = 0;
  BestScoreDialog::Show([&] { ++shown; });
  Wait(3);
  EXPECT_EQ(ThePlayer().totalExp(), exp + 10) << "the milestone's bonus";
  // The label counts 20, though the dialog itself raises the total by only 10.
  EXPECT_EQ(TextOf("BestScoreDialog/textExp"), "+20");
  EXPECT_EQ(shown, 0);
  // Stands for the end of the win animation. Until it arrives the dialog stays open and its
  // callback does not run, even after three seconds.
  Korva::EventSystem::S().Send(UICommonMessage::TopBarHide);
  Wait(1);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(IsOpen("BestScoreDialog"));
}

TEST_F(WinFlowTest, FromTheSecondWinATapSkipsTheExperienceFlight) {
  LaunchWithScreens();
  std::vector<size_t> refreshes;  // The parameter counts of RefreshExp.
  Korva::EventSystem::S().Register(
      UICommonMessage::RefreshExp, &m_bar,
      [&](int, const Korva::EventArgs& args) { refreshes.push_back(args.size()); });
  // After the first win the tap is ignored and the one RefreshExp carries two parameters; after
  // the second the tap cuts the flight short and the event carries none. ElementsAre with a single
  // value also demands that the event comes exactly once.
  for (const int wins : {1, 2}) {
    refreshes.clear();
    ThePlayer().SetTotalWinCount(wins);
    BestScoreDialog::Show({});
    Wait(0.5);
    // Half a second in, the experience is still on its way, so there is something to skip.
    Tap("540,1500");
    Wait(2);
    EXPECT_THAT(refreshes, ElementsAre(wins == 1 ? 2u : 0u)) << wins;
    Korva::EventSystem::S().Send(UICommonMessage::TopBarHide);
    WaitUntilClosed("BestScoreDialog");
  }
}

// Leaving at once must not lose the reward of a completed top tier.
TEST_F(WinFlowTest, TheTopTierPaysBeforeItsAnimation) {
  LaunchWithScreens();
  ThePlayer().SetTotalWinCount(3);
  auto& tiers = DataMgr::S().difficulty().explicitDifficulties();
  ASSERT_EQ(tiers.size(), 3u);
  tiers[0].SetProgress(1);
  tiers[1].SetProgress(1);
  tiers[2].SetProgress(1);
  // This win raised the top tier by 0.2, from 0.8 to full, so its completion belongs to this
  // result.
  tiers[2].increasedProgress = 0.2f;
  const int coins = ThePlayer().coins();

  ResultDialog::Show({});
  // Two frames are far too few for the animation, so the coins must have been paid when the dialog
  // opened.
  RunFrames(2);
  EXPECT_EQ(ThePlayer().coins(), coins + BrainProgress::kTopTierReward);
  UIMgr::S().CloseUIDialog(UIDialogName::ResultDialog);
  // Gives anything left over from the closed dialog time to run; the reward must be neither lost
  // nor paid twice.
  Wait(3);
  EXPECT_EQ(ThePlayer().coins(), coins + BrainProgress::kTopTierReward);
}

TEST_F(WinFlowTest, AFilledLowerTierTurnsIntoTheNextOnesBadge) {
  // Written before the launch, so that no ad opens over the result and covers it.
  WriteSdkConfig(R"({"ads": false})");
  LaunchWithScreens();
  ThePlayer().SetTotalWinCount(3);
  auto& tiers = DataMgr::S().difficulty().explicitDifficulties();
  tiers[0].SetProgress(1);
  // The animation starts from the progress before this win: 1 - 0.25 = 0.75, which the label first
  // shows as 75%.
  tiers[0].increasedProgress = 0.25f;
  const int coins = ThePlayer().coins();
  ResultDialog::Show({});
  Wait(1);
  EXPECT_EQ(TextOf("ResultDialog/textBrainProgress"), "75%");
  Wait(3);
  // Tier 0 is full by now, so the icon has moved on to the picture of tier 1.
  const Image& icon = *ObjectAt("ResultDialog/imageBrainLevel").Get<Image>();
  EXPECT_EQ(icon.GetSprite(), kit::PictureSprite("game/tier_1"));
  EXPECT_EQ(ThePlayer().coins(), coins) << "only the top tier pays";
}

TEST_F(WinFlowTest, TheGuidedMultiplePaysAtOnceAndDoneFliesEveryCoin) {
  WriteSdkConfig(R"({"ads": false})");
  LaunchWithScreens();
  NoteCoinFlights();
  ThePlayer().SetTotalWinCount(2);
  // Coins the player has already been given but has not yet seen fly to the top bar.
  ThePlayer().SetUndisplayedCoins(25);
  const int coins = ThePlayer().coins();
  std::vector<bool> closed;
  ResultDialog::Show([&](bool done) { closed.push_back(done); });

  Wait(2.5);
  TapWhenReady("ResultDialog/buttonFree");
  // The 25 are part of the balance already, so a fivefold reward adds only the other 4 * 25 = 100.
  // The label below shows the full 125, and so does the single flight after Done.
  EXPECT_EQ(ThePlayer().coins(), coins + 100);
  Wait(1);
  EXPECT_EQ(TextOf("ResultDialog/textReward"), "+125");
  TapWhenReady("ResultDialog/buttonDone");
  WaitUntilClosed("ResultDialog");
  EXPECT_THAT(m_flights, ElementsAre(125));
  EXPECT_THAT(closed, ElementsAre(true));
  EXPECT_EQ(ThePlayer().undisplayedCoins(), 0);
  EXPECT_FALSE(IsOpen("ResultDialog"));
}

TEST_F(WinFlowTest, TheChestCountsToSevenFoldAndOnlyThenOffersItsButtons) {
  LaunchWithScreens();
  int closed = 0;
  ResultRewardDialog::Show([&] { ++closed; });
  RunFrames(2);
  // The count has only just begun, and the button does not exist until it ends.
  EXPECT_FALSE(Exists("ResultRewardDialog/buttonClose"));
  Wait(4);
  // Seven times 25.
  EXPECT_EQ(TextOf("ResultRewardDialog/textRewardCount"), "+175");
  EXPECT_TRUE(Exists("ResultRewardDialog/buttonWatch"));
  // Read after the count has ended: closing without the video must leave the balance as it is,
  // whatever the label promised.
  const int coins = ThePlayer().coins();
  TapWhenReady("ResultRewardDialog/buttonClose");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ThePlayer().coins(), coins);
}

// The hint asks for the video: once it has paid, only Claim is left to do.
TEST_F(WinFlowTest, OnceItsVideoHasPaidTheChestNoLongerAsksForIt) {
  LaunchWithScreens();
  ThePlayer().SetTotalWinCount(5);  // Placement 42 opens at level 6.
  ResultRewardDialog::Show({});
  // The button appears only after the count, hence the longer limit.
  TapWhenReady("ResultRewardDialog/buttonWatch", 8);
  EXPECT_TRUE(Exists("ResultRewardDialog/textHint"));
  WaitUntilOpen("Sandbox");
  // The video is left to end by itself; a tap to leave it early might not earn the reward.
  WaitUntilClosed("Sandbox", 8);
  WaitUntil([&] { return IsTappable("ResultRewardDialog/buttonClaim"); }, 2);
  for (const char* asks : {"textHint", "buttonWatch", "buttonClose"}) {
    EXPECT_FALSE(Exists(std::string("ResultRewardDialog/") + asks)) << asks;
  }
}

// Level 2 begins at 10 experience and level 3 at 30.
TEST_F(WinFlowTest, TheBarCrossesOneLevelSmoothlyAndJumpsTwo) {
  LaunchWithScreens();
  ThePlayer().SetTotalExp(5);
  const Template build = [](Object& parent) -> Object& {
    return BuildExpBar(parent, "testBar", {}, anchor::Center).object();
  };
  ExpBar& bar = *Instantiate(build, *UIMgr::S().uiCanvas).Get<ExpBar>();
  // The bar gets a frame to take up the player's experience: 5 of the 10 that level 1 needs fill
  // half the slider.
  RunFrames();
  EXPECT_EQ(TextOf("testBar/textLevel"), "Lv.1");
  const engine::Slider& slider = *bar.m_sliderExp;
  EXPECT_FLOAT_EQ(slider.Value(), 0.5f);

  int done = 0;
  // 5 + 10 = 15 experience is level 2, a quarter of the way from 10 to 30, so the slider has to
  // fill up, start over and end at 0.25.
  bar.IncreaseExpAnimated(10, 1, [&] { ++done; });
  Wait(0.25);
  EXPECT_EQ(TextOf("testBar/textLevel"), "Lv.1") << "still filling the old level";
  Wait(1);
  EXPECT_EQ(TextOf("testBar/textLevel"), "Lv.2");
  EXPECT_NEAR(slider.Value(), 0.25f, 0.01f);
  EXPECT_EQ(done, 1);

  // No frame runs between this call and the checks, so the new level and the callback must both
  // come from within the call.
  bar.IncreaseExpAnimated(30, 1, [&] { ++done; });
  EXPECT_EQ(TextOf("testBar/textLevel"), "Lv.3") << "two levels jump at once";
  EXPECT_EQ(done, 2);
}

TEST_F(WinFlowTest, DoneHandsAnUnwatchedHighValueOfferOverToTheChest) {
  LaunchWithScreens();
  ThePlayer().SetTotalWinCount(5);  // Placement 42 opens at level 6.
  ThePlayer().SetUndisplayedCoins(25);
  std::vector<bool> closed;
  ResultDialog::Show([&](bool done) { closed.push_back(done); });
  WaitUntilOpen("Sandbox");
  Tap("540,960");  // The result's interstitial closes at a tap.
  WaitUntilClosed("Sandbox");
  Wait(2.5);
  ASSERT_EQ(TextOf("ResultDialog/textFreeMultiple"), "x7") << "a video for placement 42 is ready";
  TapWhenReady("ResultDialog/buttonDone");
  WaitUntilOpen("ResultRewardDialog");
  EXPECT_FALSE(IsOpen("ResultDialog"));
  EXPECT_EQ(DataMgr::S().adInfo().countTimesOfResultBox(), 0);
  TapWhenReady("ResultRewardDialog/buttonClose", 8);
  // Two dialogs have closed, but the caller hears of it just once.
  EXPECT_THAT(closed, ElementsAre(true));
  EXPECT_EQ(ThePlayer().undisplayedCoins(), 0) << "the chest's close clears the unflown coins";
}

TEST_F(WinFlowTest, TheStripOfOtherGamesHoldsEveryGameWithinReach) {
  LaunchWithScreens();
  ThePlayer().SetDailyWinCount(3);
  ThePlayer().SetTotalWinCount(3);
  // The list is fetched ahead and given time to arrive, since the strip is compared with the games
  // cached by then.
  ZVCB::CacheMoreGames();
  Wait(3);
  const size_t games = ZVCB::GetMoreGames().size();
  ASSERT_GT(games, 4u) << "more than the strip shows at once";
  ResultDialog::Show({});
  Wait(4);
  Shot("result_strip");
  const Object& content = ObjectAt("ResultDialog/scrollMoreGames/content");
  const std::vector<Object*> cells = content.Children();
  ASSERT_EQ(cells.size(), games);
  // The content must reach around its first and last cells, or the strip could not be scrolled far
  // enough to show them. Half a unit allows for rounding.
  EXPECT_GE(content.ScreenRect().Max().x, cells.back()->ScreenRect().Max().x - 0.5f);
  EXPECT_LE(content.ScreenRect().min.x, cells.front()->ScreenRect().min.x + 0.5f);
}

TEST_F(WinFlowTest, TheHomeMenuRunsItsChoiceAndHidesWhatDoesNotExist) {
  LaunchWithScreens();
  std::vector<std::string> chosen;
  HomeDialog::Show([&] { chosen.push_back("new"); }, [&] { chosen.push_back("restart"); });
  Wait(1);
  EXPECT_TRUE(Exists("HomeDialog/buttonBag"));
  EXPECT_TRUE(Exists("HomeDialog/buttonStarChest")) << "every feature now has its screen";
  TapWhenReady("HomeDialog/buttonTrophy");
  EXPECT_TRUE(IsOpen("TrophyDialog"));
  EXPECT_FALSE(IsOpen("HomeDialog")) << "the menu steps aside";
  UIMgr::S().CloseUIDialog(UIDialogName::TrophyDialog);

  HomeDialog::Show([&] { chosen.push_back("new"); }, [&] { chosen.push_back("restart"); });
  Wait(1);
  TapWhenReady("HomeDialog/buttonRestart");
  // Opening the trophies from the first menu ran neither callback, so the restart is the sole
  // entry.
  EXPECT_THAT(chosen, ElementsAre("restart"));
  EXPECT_FALSE(IsOpen("HomeDialog"));
}

TEST_F(WinFlowTest, ThePausePanelFreezesTheGameForAPlayerWhoHasWon) {
  LaunchWithScreens();
  PausePanel::Show(PausePanel::PanelType::Quit);
  EXPECT_EQ(Time::Scale(), 1) << "never for a player without a win";

  ThePlayer().SetTotalWinCount(1);
  PausePanel::Show(PausePanel::PanelType::Pause);
  EXPECT_EQ(Time::Scale(), 0);
  // Over an open Pause panel this request changes nothing, so the game stays frozen.
  PausePanel::Show(PausePanel::PanelType::Quit);
  EXPECT_EQ(Time::Scale(), 0) << "the back key does not close a Pause panel";
  // Waiting and tapping still work at scale 0, as the panel must remain usable while game time
  // stands still.
  Wait(1);
  TapWhenReady("PausePanel/buttonStart");
  EXPECT_EQ(Time::Scale(), 1);

  // Opened afresh as Quit, the panel freezes the game too, but the same request now toggles it and
  // lets time run again.
  PausePanel::Show(PausePanel::PanelType::Quit);
  EXPECT_EQ(Time::Scale(), 0);
  PausePanel::Show(PausePanel::PanelType::Quit);
  EXPECT_EQ(Time::Scale(), 1) << "a second back key closes the Quit panel";
}

}  // namespace
