/*
 * Builds the GameDefines object that holds the game's templates, sounds and default resources. The
 * component is created first, and each area's register function then adds its own part to that
 * same component. StartGame hands both builders to RegisterGameScenes.
 */
#include "app/game_defines.h"

#include "ads/ad_templates.h"
#include "cardgame/themes/card_game_resources.h"
#include "features/backup/backup_templates.h"
#include "features/feature_templates.h"
#include "features/guide/guide_templates.h"
#include "features/rate/rate_templates.h"
#include "framework/defines/game_defines.h"
#include "framework/sound/sound_tables.h"
#include "game/game_templates.h"
#include "platform/share/share_templates.h"
#include "profile/profile_templates.h"
#include "store/store_templates.h"
#include "ui/ui_templates.h"

// Each call adds a new child to the parent and fills it from scratch, so the result shares no
// component with an earlier build. A new area of templates needs its own register call here, or
// its controls have no builder in these defines.
engine::Object& BuildGameDefines(engine::Object& parent) {
  engine::Object& root = parent.AddChild("GameDefines");
  auto& defines = root.Add<GameDefines>();
  defines.m_defaultResources =
      std::make_shared<CardGame::DefaultResources>(CardGame::MakeDefaultResources());
  RegisterSounds(defines);
  RegisterUITemplates(defines);
  RegisterProfileTemplates(defines);
  RegisterStoreTemplates(defines);
  RegisterAdTemplates(defines);
  RegisterShareTemplates(defines);
  RegisterGameTemplates(defines);
  RegisterGameDialogTemplates(defines);
  RegisterBackupTemplates(defines);
  RegisterFeatureTemplates(defines);
  RegisterGuideTemplates(defines);
  RegisterRateAndUpdateTemplates(defines);
  return root;
}

// The variant plays the same game; it exists so that an experiment can change an editor value
// for its players alone. Today it differs in nothing.
engine::Object& BuildVariantGameDefines(engine::Object& parent) { return BuildGameDefines(parent); }
