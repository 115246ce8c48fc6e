#include "game/game_templates.h"

#include "framework/defines/game_defines.h"
#include "game/menus/home_dialog.h"
#include "game/win/best_score_dialog.h"
#include "game/win/level_up_dialog.h"
#include "game/win/result_dialog.h"
#include "game/win/result_reward_dialog.h"

void RegisterGameDialogTemplates(GameDefines& defines) {
  defines.Add(UIDialogName::HomeDialog, BuildHomeDialog);
  defines.Add(UIDialogName::BestScoreDialog, BuildBestScoreDialog);
  defines.Add(UIDialogName::LevelUpDialog, BuildLevelUpDialog);
  defines.Add(UIDialogName::ResultDialog, BuildResultDialog);
  defines.Add(UIDialogName::ResultRewardDialog, BuildResultRewardDialog);
}
