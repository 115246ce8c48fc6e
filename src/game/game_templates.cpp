#include "game/game_templates.h"

#include "framework/defines/game_defines.h"
#include "game/bottom_notices.h"
#include "game/game_page.h"
#include "game/loading_scene.h"
#include "game/magic_wand_dialog.h"
#include "game/magic_wand_effect.h"

void RegisterGameTemplates(GameDefines& defines) {
  defines.Add(UIPageName::GamePage, BuildGamePage);
  defines.Add(UIDialogName::MagicWandDialog, BuildMagicWandDialog);
  defines.Add(UINotificationName::GameOverNotification, BuildGameOverNotification);
  defines.Add(UINotificationName::AutoCompleteNotification, BuildAutoCompleteNotification);
  defines.Add(UIEffectName::MagicWandEffect, BuildMagicWandEffect);
  defines.Add(UIGlobalControlName::SceneTransition, BuildLoadingTransition);
}
