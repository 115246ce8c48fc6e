#include "app/start_game.h"

#include "app/game_defines.h"
#include "cardgame/themes/card_game_resources.h"
#include "engine/scene/scene.h"
#include "game/loading_scene.h"
#include "platform/crash_reporter.h"
#include "sandbox/sandbox.h"
#include "store/iap/iap_mgr.h"
#include "ui/components/art_text.h"
#include "ui/kit/labels.h"

void StartGame() {
  sandbox::Install();
  CrashReporter::Install();
  kit::RegisterInlinePictures();
  ArtText::RegisterResources();
  CardGame::RegisterCardGameResources();
  IAPMgr::S();
  RegisterGameScenes(BuildGameDefines, BuildVariantGameDefines);
  engine::Scene::LoadAsync("loading");
}
