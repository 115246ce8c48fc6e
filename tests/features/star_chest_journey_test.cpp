/*
 * Follows the star chest from the stars that wins bring, through its opening and payment, to the
 * larger target of the next chest. The journeys play wins or plant stored counts before the
 * launch, while the later tests set the counts on the running task and draw or open many times.
 * Stars are kept as a real and a displayed count, and the number of chests opened sets the target.
 */
#include <fmt/format.h>

#include "features/feature_journey.h"
#include "features/star_chest/star_fly_to_chest_dialog.h"
#include "features/star_chest/task_star_chest.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "store/themes/theme_item.h"

namespace {

using Reward = TaskStarChest::RewardType;

class StarChestJourney : public FeatureJourney {
 protected:
  static TaskStarChest& task() { return *TaskStarChest::S(); }
  static int Coins(const std::vector<TaskStarChest::RewardInfo>& rewards) {
    int coins = 0;
    for (const auto& reward : rewards) coins += reward.coins;
    return coins;
  }
};

TEST_F(StarChestJourney, TheSecondWinOpensTheFirstChestWithOnePileAndTwoThemes) {
  LaunchToTable();
  WinDeal();
  // A win counts in the real stars at once, while the displayed ones lag behind.
  EXPECT_EQ(task().realStars(), 1);
  EXPECT_EQ(task().displayedStars(), 0);
  LeaveTheWin();
  // Taken after the first win has been left, so the sum below covers the second win only.
  const int before = PrefInt("Player_coins");

  TapWhenReady("buttonTestWin");
  WaitUntil([&] { return IsOpen("WinRewardDialog"); }, 40);
  Wait(2.5);
  Shot("star_chest_bar");
  WaitUntilOpen("StarChest", 20);
  Wait(2);
  Shot("star_chest_open");
  const auto rewards = task().GetRewardInfos();
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[0].rewardType, Reward::Coin);
  EXPECT_GE(rewards[0].coins, 10);
  EXPECT_LE(rewards[0].coins, 19);
  EXPECT_EQ(rewards[1].rewardType, Reward::ThemeItem);
  EXPECT_EQ(rewards[2].rewardType, Reward::ThemeItem);
  EXPECT_EQ(rewards[1].item->status, ThemeItem::ItemStatus::NewAvailable);
  // The task has already moved on while the open chest is still on screen: its count of opened
  // chests is up, so the target went from 2 to 3 and the stars are back to 0. Claiming comes
  // later.
  EXPECT_EQ(task().targetStars(), 3) << "the next chest asks for more";
  EXPECT_EQ(task().realStars(), 0);

  ClaimStarChest();
  // The claiming dialog closes the bar as it ends.
  WaitUntilClosed("WinRewardDialog", 5);
  LeaveTheWin();
  // The win coins, the chest's pile and the first goal of the day.
  EXPECT_EQ(PrefInt("Player_coins"), before + 25 + rewards[0].coins + 50);
  EXPECT_EQ(PrefInt("Task_8_openStarChestCount"), 1);

  RestartToTable();
  EXPECT_FALSE(IsOpen("StarChest")) << "paid once";
  EXPECT_EQ(PrefInt("Task_8_openStarChestCount"), 1);
}

TEST_F(StarChestJourney, AChestLeftFullOpensAtTheNextLaunch) {
  // Two stars fill the first chest, whose target is 2, though only one has been displayed.
  PresetPref("Task_8_RealStars", 2);
  PresetPref("Task_8_DisplayedStars", 1);
  Launch();
  WaitUntilOpen("StarChest", 20);
  Wait(2);
  Shot("star_chest_at_launch");
  ClaimStarChest();
  EXPECT_EQ(task().realStars(), 0);
  EXPECT_EQ(task().targetStars(), 3);
  WaitUntilTable();
  WinDeal();
  LeaveTheWin();
  EXPECT_EQ(task().realStars(), 1) << "the next win fills the new chest";
}

TEST_F(StarChestJourney, TheChestButtonWarnsWithTheTargetUntilTheChestIsFull) {
  // Three opened chests give a target of 5, so four stars leave this one a star short.
  PresetPref("Task_8_openStarChestCount", 3);
  PresetPref("Task_8_RealStars", 4);
  PresetPref("Task_8_DisplayedStars", 4);
  LaunchToTable();
  TapWhenReady("buttonMode");
  WaitUntilOpen("StarChestDirectionDialog");
  Wait(1);
  Shot("star_chest_direction");
  EXPECT_EQ(TextOf("StarChestDirectionDialog/buttonStarChest/textStarInfo"), "4/5");
  Tap("StarChestDirectionDialog/buttonStarChest");
  WaitUntilOpen("StarChestWarningDialog");
  Wait(0.6);
  Shot("star_chest_warning");
  // The figure is looked for between two markup tags, so a 5 elsewhere in the text would not pass.
  EXPECT_THAT(TextOf("StarChestWarningDialog/textHint"), testing::HasSubstr(">5<"));
}

// Stars stored above the target, as a copy from a device further on may hold, are a full chest:
// it opens at launch and pays, and the tile reads full until it does.
TEST_F(StarChestJourney, StarsAboveTheTargetAreAFullChest) {
  // Five stars against a first target of 2. The surplus is not carried over: the count is 0 after
  // the opening.
  PresetPref("Task_8_RealStars", 5);
  PresetPref("Task_8_openStarChestCount", 0);
  Launch();
  WaitUntilOpen("StarChest", 20);
  EXPECT_EQ(task().GetRewardInfos().size(), 3u);
  ClaimStarChest();
  EXPECT_EQ(PrefInt("Task_8_openStarChestCount"), 1);
  EXPECT_EQ(task().realStars(), 0) << "an opened chest starts empty";
  WaitUntilTable();

  // One chest has been opened, so the target is 3, and the tile caps the 7 stars at 3/3.
  task().SetRealStars(7);
  TapWhenReady("buttonMode");
  WaitUntilOpen("StarChestDirectionDialog");
  EXPECT_EQ(TextOf("StarChestDirectionDialog/buttonStarChest/textStarInfo"), "3/3");
  EXPECT_TRUE(Exists("StarChestDirectionDialog/buttonStarChest/goFullInfo"));
}

// Out-of-range counts read as an empty first chest.
TEST_F(StarChestJourney, DamagedCountsFallBackToAnEmptyChest) {
  // The last value is out of range by being too high, the others by being negative; all of them
  // must read as 0.
  for (const auto& [key, value] :
       {std::pair{"Task_8_RealStars", -4}, std::pair{"Task_8_DisplayedStars", -3},
        std::pair{"Task_8_openStarChestCount", -8},
        std::pair{"Task_8_starChestNoItemsTimes", 40}}) {
    PresetPref(key, value);
  }
  LaunchToTable();
  EXPECT_EQ(task().realStars(), 0);
  EXPECT_EQ(task().displayedStars(), 0);
  EXPECT_EQ(task().openStarChestCount(), 0);
  EXPECT_EQ(task().starChestNoItemsTimes(), 0);
  EXPECT_FALSE(IsOpen("StarChest"));
}

TEST_F(StarChestJourney, TheStarFlightEndsAndCallsBack) {
  LaunchToTable();
  bool done = false;
  StarFlyToChestDialog::Show([&] { done = true; });
  // The callback writes to a local variable, so the test waits for it before returning.
  WaitUntil([&] { return done; }, 5);
  EXPECT_FALSE(IsOpen("StarFlyToBoxDialog"));
}

TEST_F(StarChestJourney, TheTargetGrowsWithTheChestsOpenedAndStaysAtNine) {
  LaunchToTable();
  // The position is the number of chests opened: 0 gives 2, 3 and 4 both give 5, and from 10 on it
  // stays at 9.
  const int targets[] = {2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9, 9, 9};
  for (int opened = 0; opened < std::ssize(targets); ++opened) {
    task().SetOpenStarChestCount(opened);
    EXPECT_EQ(task().targetStars(), targets[opened]) << opened;
  }
}

// However the draws fall, the pity count caps the run of chests without a theme.
TEST_F(StarChestJourney, NoChestRunsWithoutAThemeLongerThanItsBandAllows) {
  LaunchToTable();
  // Each pair is a number of opened chests and the longest run without a theme allowed there. The
  // pairs stand at the edges of the bands, so 2 and 5 share a cap of 1, and 6 begins the cap of 2.
  const std::pair<int, int> bands[] = {{0, 0}, {1, 0},  {2, 1},  {5, 1},
                                       {6, 2}, {10, 2}, {11, 3}, {40, 3}};
  for (const auto& [opened, longest] : bands) {
    task().SetOpenStarChestCount(opened);
    // Starts each band without misses left over from the one before.
    task().SetStarChestNoItemsTimes(0);
    int run = 0;
    int worst = 0;
    for (int draw = 0; draw < 400; ++draw) {
      // The draw itself keeps the pity count, as nothing else in the loop touches it. Two misses
      // and then a theme take run through 1, 2 and 0, and worst stays at 2.
      run = task().GetStarChestWillGetItem() ? 0 : run + 1;
      worst = std::max(worst, run);
    }
    // The run must reach the cap, not just keep within it, which is why so many draws are made.
    EXPECT_EQ(worst, longest) << opened << " chests opened";
  }
}

TEST_F(StarChestJourney, CoinPilesHoldAtLeastThreeEachAndAddUpToThePay) {
  LaunchToTable();
  task().SetOpenStarChestCount(20);
  for (int chest = 0; chest < 50; ++chest) {
    // Opening empties the chest, so it is filled again each time, to whatever the target is by
    // then.
    task().SetRealStars(task().targetStars());
    const int before = DataMgr::S().player().coins();
    task().OpenOnce();
    const auto rewards = task().GetRewardInfos();
    ASSERT_EQ(rewards.size(), 3u);
    const int paid = DataMgr::S().player().coins() - before;
    // The piles listed must add up to what the player was really paid, between 10 and 19 in total,
    // however many of the three rewards are coins.
    EXPECT_EQ(Coins(rewards), paid);
    EXPECT_GE(paid, 10);
    EXPECT_LE(paid, 19);
    for (const auto& reward : rewards) {
      if (reward.rewardType == Reward::Coin) {
        EXPECT_GE(reward.coins, 3);
      }
    }
  }
  // An empty chest does not open.
  const int before = DataMgr::S().player().coins();
  // The last opening in the loop left no stars, so this call must pay nothing.
  task().OpenOnce();
  EXPECT_EQ(DataMgr::S().player().coins(), before);
}

}  // namespace
