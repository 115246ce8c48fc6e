/*
 * Ties the guide effect and the two guide dialogs to their builders, so that each can be built
 * from its name.
 */
#include "features/guide/guide_templates.h"

#include "features/guide/guide_dialog.h"
#include "features/guide/guide_finger.h"
#include "features/guide/guide_suit_dialog.h"
#include "framework/defines/game_defines.h"

void RegisterGuideTemplates(GameDefines& defines) {
  defines.Add(UIEffectName::GuideEffect, BuildGuideEffect);
  defines.Add(UIDialogName::GuideDialog, BuildGuideDialog);
  defines.Add(UIDialogName::GuideSuitDialog, BuildGuideSuitDialog);
}
