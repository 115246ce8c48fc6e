/*
 * Fills the table of screens with pairs of a name and the function that builds the screen. Nothing
 * is built at registration: the table receives only the builders, and the code that opens a
 * screen, such as the Show methods of the wand or the scene cover, passes the same name. The two
 * functions take different names, so neither replaces an entry of the other.
 */
#include "game/game_templates.h"

#include "framework/defines/game_defines.h"
#include "game/bottom_notices.h"
#include "game/dev/test_dialog.h"
#include "game/game_page.h"
#include "game/loading_scene.h"
#include "game/magic_wand_dialog.h"
#include "game/magic_wand_effect.h"
#include "game/menus/encourage_dialog.h"
#include "game/menus/home_dialog.h"
#include "game/menus/in_game_mode_dialog.h"
#include "game/menus/pause_dialog.h"
#include "game/menus/pause_panel.h"
#include "game/menus/rule_dialog.h"
#include "game/menus/shuffle_dialog.h"
#include "game/win/best_score_dialog.h"
#include "game/win/level_up_dialog.h"
#include "game/win/result_dialog.h"
#include "game/win/result_reward_dialog.h"

void RegisterGameTemplates(GameDefines& defines) {
  defines.Add(UIPageName::GamePage, BuildGamePage);
  defines.Add(UIDialogName::MagicWandDialog, BuildMagicWandDialog);
  defines.Add(UINotificationName::GameOverNotification, BuildGameOverNotification);
  defines.Add(UINotificationName::AutoCompleteNotification, BuildAutoCompleteNotification);
  defines.Add(UIEffectName::MagicWandEffect, BuildMagicWandEffect);
  // LoadingTransition opens and closes the cover under this same name, so a change here has to be
  // made there too.
  defines.Add(UIGlobalControlName::SceneTransition, BuildLoadingTransition);
}

// Pairs for dialogs go under UIDialogName; the pause panel alone is a global control here, and is
// opened through that other set of names.
void RegisterGameDialogTemplates(GameDefines& defines) {
  defines.Add(UIDialogName::HomeDialog, BuildHomeDialog);
  defines.Add(UIDialogName::InGameModeDialog, BuildInGameModeDialog);
  defines.Add(UIDialogName::GameRuleDialog, BuildGameRuleDialog);
  defines.Add(UIDialogName::ScoreRuleDialog, BuildScoreRuleDialog);
  defines.Add(UIGlobalControlName::PausePanel, BuildPausePanel);
  defines.Add(UIDialogName::PauseDialog, BuildPauseDialog);
  defines.Add(UIDialogName::ShuffleDialog, BuildShuffleDialog);
  defines.Add(UIDialogName::EncourageDialog, BuildEncourageDialog);
  defines.Add(UIDialogName::BestScoreDialog, BuildBestScoreDialog);
  defines.Add(UIDialogName::LevelUpDialog, BuildLevelUpDialog);
  defines.Add(UIDialogName::ResultDialog, BuildResultDialog);
  defines.Add(UIDialogName::ResultRewardDialog, BuildResultRewardDialog);
  defines.Add(UIDialogName::TestDialog, BuildTestDialog);
}
