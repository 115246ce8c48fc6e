#include "ui/gallery_samples.h"

#include <functional>
#include <map>

#include "cardgame/data/data_mgr.h"
#include "features/backup/device_recover_dialogs.h"
#include "features/backup/fb_recover_dialogs.h"
#include "features/daily_challenge/daily_challenge_dialog.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "features/daily_goals/daily_goal_reward_dialog.h"
#include "features/daily_sign/daily_sign_dialog.h"
#include "features/daily_sign/task_daily_sign.h"
#include "features/lucky_spin/lucky_spin_dialog.h"
#include "features/rate/rate_dialog.h"
#include "features/retain_chest/retain_bonus_chest_dialog.h"
#include "features/star_chest/star_chest_dialog.h"
#include "features/star_chest/task_star_chest.h"
#include "features/star_chest/win_reward_dialog.h"
#include "features/update_bonus/update_bonus_dialog.h"
#include "framework/defines/game_defines.h"
#include "game/menus/home_dialog.h"
#include "game/menus/pause_panel.h"
#include "game/win/best_score_dialog.h"
#include "game/win/level_up_dialog.h"
#include "game/win/result_dialog.h"
#include "game/win/result_reward_dialog.h"
#include "platform/records/ad_info.h"
#include "platform/sdk/zv_cb.h"
#include "platform/share/more_game_cell.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "profile/record.h"
#include "store/cardface/card_face_reveal.h"
#include "store/cardface/card_face_table_view.h"
#include "store/themes/theme.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/dialogs/loading_indicator.h"
#include "ui/dialogs/text_dialog.h"
#include "ui/effects/notification_bg_effect.h"
#include "ui/effects/notification_effect.h"
#include "ui/effects/tokens_fly_effect.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

namespace gallery {

namespace {

constexpr double kResultSeconds = 3;    // The win's readings and reward have counted up.
constexpr double kGamesSeconds = 2.5;   // Each of the other games has grown in, one by one.
constexpr double kMenuSeconds = 2;      // Each of the menu's tiles has popped in, one by one.
constexpr double kTypingSeconds = 3;    // A typed note has shown all its letters.
constexpr double kRollSeconds = 2;      // A long list has rolled up to its top.
constexpr double kCeremonySeconds = 5;  // Today's sign-in note has turned and its buttons are in.
constexpr float kChestOpenSeconds = 2;  // The chest's rewards have risen out of it.
constexpr double kClaimSeconds = 2.6;   // Its rewards are on their way to the coin bar.
constexpr double kKnockSeconds = 4.5;   // The reward chest has opened and its buttons are in.
constexpr double kVideoSeconds = 5.5;   // A rewarded video has come, played and paid.
constexpr double kSpinUpSeconds = 3;    // The wheel runs at full speed and its stop button is in.
constexpr double kChestClaimSeconds = 2.5;  // The star chest's rewards are out and Claim is in.
constexpr double kWelcomeSeconds = 3;       // The welcome-back chests have set down their Claim.
constexpr double kShuffleSeconds = 15;      // The flip cards have been shuffled and may be picked.
// A goal that an earlier screen's video finished has been stamped and its reward has set off.
constexpr double kStampSeconds = 2.5;

// Progress with something in it, as a returning player has.
constexpr TaskBackup::DataSummary kCloudCopy{.rank = 7, .coins = 3420};
constexpr TaskBackup::DataSummary kDeviceCopy{.rank = 3, .coins = 1275};
constexpr int kUpdateBonus = 200;
constexpr struct {
  int score, moves, seconds;
} kWonDeal{.score = 1186, .moves = 143, .seconds = 412};
constexpr int kWinsToday = 3;
// The high-value video that the reward chest offers opens at the sixth deal.
constexpr int kWinsBeforeChestVideo = 5;

}  // namespace

// After its bare opening, the gallery shows each of these elements once more for each way, and
// judges those.
const SampleMap& Samples() {
  static const SampleMap kSamples = {
      {"CommonAlert",
       [] {
         CommonAlertDialog::ShowWarning(
             "The video is not ready yet. Please try again in a moment.");
       }},
      {"LoadingIndicator", [] { LoadingIndicator::Show("Loading..."); }},
      {"ResultDialog",
       [] {
         Record& record = DataMgr::S().record();
         record.AddNewRecord(true, record.lastRound(), kWonDeal.score, kWonDeal.moves,
                             kWonDeal.seconds);
         ResultDialog::Show({});
       }},
      {"LevelUpDialog", [] { LevelUpDialog::Show(1, 2, {}); }},
      {"BestScoreDialog",
       [] {
         DataMgr::S().player().SetDailyWinCount(kWinsToday);
         BestScoreDialog::Show({});
       }},
      {"HomeDialog", [] { HomeDialog::Show({}, {}); }},
      // A trophy won since the medal room was last opened marks its button.
      {"DailyChallenge",
       [] {
         TaskDailyChallenge::S()->SetIsNewTrophy(true);
         DailyChallengeDialog::Show(-1, {});
       }},
      // Before a star is chosen, and with two chosen as soon as the dialog listens.
      {"RateDialog", [] { RateDialog::Show(); }},
      {"RateDialog",
       [] {
         RateDialog::Show();
         const Ref<Object> root = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::RateDialog);
         engine::After(*root->Get<RateDialog>(), 0,
                       [root] { root->FindDescendant("buttonStar1")->Get<Button>()->onClick(); });
       }},
      {"DailyGoalRewardDialog", [] { DailyGoalRewardDialog::Show(2, {}); }},
      // A first sign-in, whose five-fold is a free guided one, and a later one paid by a video.
      {"DailySignDialog", [] { DailySignDialog::Show(3, {}); }},
      {"DailySignDialog",
       [] {
         TaskDailySign::S()->SetFirstVideo(false);
         DailySignDialog::Show(3, {});
       }},
      // As it opens, and after the video that pays the seven-fold, which offers to remove ads.
      {"ResultRewardDialog", [] { ResultRewardDialog::Show({}); }},
      {"ResultRewardDialog",
       [] {
         Player& player = DataMgr::S().player();
         const int wins = player.totalWinCount();
         player.SetTotalWinCount(kWinsBeforeChestVideo);
         ResultRewardDialog::Show({});
         const Ref<ResultRewardDialog> chest =
             UIMgr::S()
                 .GetOpenedUIDialogByName(UIDialogName::ResultRewardDialog)
                 ->Get<ResultRewardDialog>();
         engine::After(*chest, kKnockSeconds, [chest, wins] {
           chest->m_buttonWatch->onClick();
           DataMgr::S().player().SetTotalWinCount(wins);
         });
       }},
      {"ADBreak", [] { UIMgr::S().ShowADBreak(true, 2, [] {}); }},
      // The day's free spin stops by itself; a later one is stopped by the player for a video.
      {"InGameSpinDialog",
       [] {
         DataMgr::S().adInfo().SetTodayFirstInGameSpin(false);
         UIMgr::S().OpenUIDialog(UIDialogName::InGameSpinDialog);
       }},
      {"BagCardFaceDialog",
       [] { BagCardFaceDialog::Show(DataMgr::S().theme().GetAllCardFaces().front()); }},
      {"CardFaceNewCardCommingDialog",
       [] {
         CardFaceNewCommingPanel::Show(CardGame::DataMgr::S().GetUsingCardFaceTheme(0), 12, {}, {});
       }},
      {"DeviceRecoverSelectDialog",
       [] { DeviceRecoverSelectDialog::Show(kCloudCopy, kDeviceCopy, {}); }},
      {"DeviceRecoverConfirmDialog",
       [] { DeviceRecoverConfirmDialog::Show(kCloudCopy, {}, true); }},
      {"FBRecoverConfirmDialog",
       [] {
         DataMgr::S().player().SetCoins(kDeviceCopy.coins);
         FBRecoverConfirmDialog::Show(true, {});
       }},
      {"NewUpdateDialog", [] { NewUpdateDialog::Show(kUpdateBonus, false, {}, {}); }},
      {"UpdateBonusDialog", [] { UpdateBonusDialog::Show(kUpdateBonus, {}); }},
      {"StarChestClaimingDialog",
       [] {
         // Claimed from the chest, as a player does once its rewards have risen.
         StarChestDialog::Show({}, {});
         const Ref<Object> chest = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::StarChest);
         const Ref<StarChestDialog> dialog = chest->Get<StarChestDialog>();
         engine::After(*dialog, kChestOpenSeconds, [dialog] { dialog->m_buttonClaim->onClick(); });
       }},
      {"WinRewardDialog",
       [] {
         // A won challenge has just put the first star in the chest; the star of an ordinary
         // deal would take the mode button's icon along until the next deal.
         TaskStarChest& chest = *TaskStarChest::S();
         chest.SetRealStars(1);
         chest.bChallenge = true;
         WinRewardDialog::Show({});
       }},
      {"PausePanel",
       [] {
         // Only a player who has won is asked to stay.
         DataMgr::S().player().SetTotalWinCount(1);
         PausePanel::Show(PausePanel::PanelType::Quit);
       }},
      {"TextDialog",
       [] {
         TextDialog::ShowText("Tap a card to move it. Runs of one suit move together.", {}, {}, {},
                              TextDialog::Position::Bottom, true, true);
       }},
      {"TokensFlyEffect",
       [] {
         TokensFlyEffect::Show({.tokensNum = 25,
                                .startPosition = {0, 0},
                                .endPosition = {-3, 4.5f},
                                .effectSound = EffectSound::AddCoin,
                                .bShowText = true});
       }},
      {"NotificationBgEffect",
       [] {
         NotificationBgEffect::Show("+1", kit::PictureSprite("star"), {}, {3, -4.5f}, {}, {});
       }},
      {"NotificationEffect",
       [] {
         Object& heart = UIMgr::S().uiCanvas->AddChild("GalleryHeart");
         heart.SetSize({120, 120});
         const Image& target = heart.Add<Image>(kit::PictureSprite("heart"));
         NotificationEffect::Show(true, "-1", target, 160, [] {});
       }},
  };
  return kSamples;
}

UIMgr::OpenCallback FillOf(UIDialogName name) {
  if (name == UIDialogName::RetainLuckySpinDialog) {
    return [](Object& root) {
      root.Get<LuckySpinDialog>()->m_reward =
          NyReward{.rewardId = NyReward::RewardType::LuckyWheel,
                   .rewardDetailNums = {100, 150, 200, 300, 500},
                   .rewardDetailWeights = {40, 30, 20, 8, 2}};
    };
  }
  if (name != UIDialogName::RetainChestDialog) return {};
  return [](Object& root) {
    root.Get<RetainBonusChestDialog>()->m_reward = NyReward{
        .rewardId = NyReward::RewardType::DoubleChest,
        .rewardDetailTypes = {NyReward::RewardDetailType::Coin, NyReward::RewardDetailType::Coin},
        .rewardDetailNums = {120, 80}};
  };
}

double SettleSecondsOf(std::string_view name) {
  if (name == "ResultDialog") return kResultSeconds;
  if (name == "MoreGameDialog") return kGamesSeconds;
  if (name == "HomeDialog") return kMenuSeconds;
  if (name == "TextDialog") return kTypingSeconds;
  if (name == "DailySignDialog") return kCeremonySeconds;
  if (name == "StarChestClaimingDialog") return kClaimSeconds;
  if (name == "ResultRewardDialog") return kKnockSeconds + kVideoSeconds;
  if (name == "InGameSpinDialog") return kSpinUpSeconds;
  if (name == "StarChest") return kChestClaimSeconds;
  if (name == "RetainChestDialog") return kWelcomeSeconds;
  if (name == "FlipCardDialog") return kShuffleSeconds;
  if (name == "DailyGoalDialog") return kStampSeconds;
  for (const char* rolling : {"SettingDialog", "InGameSettingDialog", "StatisticsDialog"}) {
    if (name == rolling) return kRollSeconds;
  }
  return kSettleSeconds;
}

}  // namespace gallery
