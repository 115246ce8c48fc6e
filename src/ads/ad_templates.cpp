/*
 * Ties the ADBreak control name to the function that builds its overlay.
 */
#include "ads/ad_templates.h"

#include "ads/widgets/ad_break.h"
#include "framework/defines/game_defines.h"

void RegisterAdTemplates(GameDefines& defines) {
  defines.Add(UIGlobalControlName::ADBreak, BuildADBreak);
}
