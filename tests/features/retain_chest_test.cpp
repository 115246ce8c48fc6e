/*
 * Opens the chest dialog directly through the UI manager, once without a reward and once with two
 * chests, and compares the stored coins before and after. The callback given to OpenUIDialog is
 * where each test reaches the dialog to prepare it.
 */
#include "features/feature_journey.h"
#include "features/retain_chest/retain_bonus_chest_dialog.h"
#include "ui/ui_mgr.h"

namespace {

class RetainChestJourney : public FeatureJourney {};

TEST_F(RetainChestJourney, WithoutAGrantedRewardTheDialogClosesAndPaysNothing) {
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  bool closed = false;
  // The close callback is set while opening, because the dialog closes by itself within three
  // frames.
  UIMgr::S().OpenUIDialog(UIDialogName::RetainChestDialog, [&](Object& root) {
    root.Get<RetainBonusChestDialog>()->closeCallback = [&] { closed = true; };
  });
  RunFrames(3);
  EXPECT_FALSE(IsOpen("RetainChestDialog"));
  EXPECT_TRUE(closed);
  EXPECT_EQ(PrefInt("Player_coins"), start);
}

TEST_F(RetainChestJourney, TwoChestsPayTheirSumWhenClaimShows) {
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  UIMgr::S().OpenUIDialog(UIDialogName::RetainChestDialog, [&](Object& root) {
    NyReward reward;
    reward.rewardId = NyReward::RewardType::DoubleChest;
    // Types and amounts pair up by position: two coin chests of 30 and 50, so 80 in all.
    reward.rewardDetailTypes = {NyReward::RewardDetailType::Coin, NyReward::RewardDetailType::Coin};
    reward.rewardDetailNums = {30, 50};
    root.Get<RetainBonusChestDialog>()->m_reward = reward;
  });
  Wait(1);
  EXPECT_THAT(TextsIn("RetainChestDialog/twoChest1stContainer"), testing::Contains("#coin#+30"));
  EXPECT_EQ(PrefInt("Player_coins"), start) << "not before Claim shows";
  Wait(1.5);
  Shot("retain_chest");
  // The pay has arrived although Claim has not been tapped yet.
  EXPECT_EQ(PrefInt("Player_coins"), start + 80);
  TapWhenReady("RetainChestDialog/claimButton");
  WaitUntilClosed("RetainChestDialog");
}

}  // namespace
