#include "app/start_game.h"

#include "app/game_defines.h"
#include "cardgame/themes/card_game_resources.h"
#include "engine/scene/scene.h"
#include "game/loading_scene.h"
#include "platform/analytics/crash_reporter.h"
#include "sandbox/sandbox.h"
#include "store/iap/iap_mgr.h"
#include "ui/components/art_text.h"
#include "ui/kit/labels.h"
#include "ui/kit/pictures.h"

void InstallGameServices() {
  sandbox::Install();
  CrashReporter::Install();
  kit::RegisterInlinePictures();
  kit::PreparePictures();
  ArtText::RegisterResources();
  CardGame::RegisterCardGameResources();
}

void StartGame() {
  InstallGameServices();
  // Before the first scene, so that no answer of the billing side goes unheard.
  IAPMgr::S();
  RegisterGameScenes(BuildGameDefines, BuildVariantGameDefines);
  engine::Scene::LoadAsync("loading");
}
