/*
 * Hands GameDefines a builder function for each dialog, notification and component of the daily
 * rewards, each under its enum name. Nothing is built at this point: a dialog opened by name
 * later, as UIFlipCardDialog::Show does with FlipCardDialog, relies on this registration having
 * run. A new screen of these features therefore needs an entry here besides its builder.
 */
#include "features/feature_templates.h"

#include "features/daily_challenge/daily_challenge_date_dialog.h"
#include "features/daily_challenge/daily_challenge_dialog.h"
#include "features/daily_challenge/in_game_daily_challenge_dialog.h"
#include "features/daily_challenge/medal_room_dialog.h"
#include "features/daily_goals/daily_goal_dialog.h"
#include "features/daily_goals/daily_goal_notification.h"
#include "features/daily_goals/daily_goal_reward_dialog.h"
#include "features/daily_sign/daily_sign_dialog.h"
#include "features/flip_card/flip_card_dialog.h"
#include "features/lucky_spin/lucky_spin_dialog.h"
#include "features/retain_chest/retain_bonus_chest_dialog.h"
#include "features/star_chest/star_chest_dialog.h"
#include "features/star_chest/star_fly_to_chest_dialog.h"
#include "features/star_chest/win_reward_dialog.h"
#include "framework/defines/game_defines.h"

// No entry uses the result of another, and the function keeps nothing of its own.
void RegisterFeatureTemplates(GameDefines& defines) {
  defines.Add(UIDialogName::DailyGoalDialog, BuildDailyGoalDialog);
  defines.Add(UIDialogName::DailyGoalRewardDialog, BuildDailyGoalRewardDialog);
  defines.Add(UINotificationName::DailyGoalNotification, BuildDailyGoalNotification);
  defines.Add(UIDialogName::DailyChallenge, BuildDailyChallengeDialog);
  defines.Add(UIDialogName::InGameDailyChallengeDialog, BuildInGameDailyChallengeDialog);
  defines.Add(UIDialogName::MedalRoomDailog, BuildMedalRoomDialog);
  defines.Add(UINotificationName::DailyChallengeDateNotification,
              BuildDailyChallengeDateNotification);
  defines.Add(UIDialogName::StarChest, BuildStarChestDialog);
  // StarChest also names a dialog above; the enum type tells the two entries apart, so each must
  // keep its own builder.
  defines.Add(UIComponentName::StarChest, BuildStarChestComponent);
  defines.Add(UIDialogName::StarChestClaimingDialog, BuildStarChestClaimingDialog);
  defines.Add(UIDialogName::StarChestWarningDialog, BuildStarChestWarningDialog);
  defines.Add(UIDialogName::StarChestDirectionDialog, BuildStarChestDirectionDialog);
  defines.Add(UIDialogName::WinRewardDialog, BuildWinRewardDialog);
  // Nothing opens this one either; the win's own bar fills the chest.
  defines.Add(UIDialogName::StarFlyToBoxDialog, BuildStarFlyToChestDialog);
  defines.Add(UIDialogName::DailySignDialog, BuildDailySignDialog);
  defines.Add(UIDialogName::FullScreenLuckySpinDialog, BuildFullScreenLuckySpinDialog);
  defines.Add(UIDialogName::InGameSpinDialog, BuildInGameSpinDialog);
  // Nothing opens this one: no server grants a welcome-back wheel yet.
  defines.Add(UIDialogName::RetainLuckySpinDialog, BuildRetainLuckySpinDialog);
  // UIFlipCardDialog::Show asks for exactly this name, and the builder attaches the component that
  // Show then fills in.
  defines.Add(UIDialogName::FlipCardDialog, BuildFlipCardDialog);
  // Nothing opens this one: no server grants a retention reward yet.
  defines.Add(UIDialogName::RetainChestDialog, BuildRetainBonusChestDialog);
}
