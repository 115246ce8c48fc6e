#include "features/feature_templates.h"

#include "features/daily_goals/daily_goal_dialog.h"
#include "features/daily_goals/daily_goal_notification.h"
#include "features/daily_goals/daily_goal_reward_dialog.h"
#include "framework/defines/game_defines.h"

void RegisterFeatureTemplates(GameDefines& defines) {
  defines.Add(UIDialogName::DailyGoalDialog, BuildDailyGoalDialog);
  defines.Add(UIDialogName::DailyGoalRewardDialog, BuildDailyGoalRewardDialog);
  defines.Add(UINotificationName::DailyGoalNotification, BuildDailyGoalNotification);
}
