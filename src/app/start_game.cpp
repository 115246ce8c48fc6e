#include "app/start_game.h"

#include "app/game_defines.h"
#include "cardgame/themes/card_game_resources.h"
#include "engine/scene/scene.h"
#include "engine/text/fonts_ahead.h"
#include "engine/text/localization.h"
#include "game/loading_scene.h"
#include "platform/analytics/crash_reporter.h"
#include "sandbox/sandbox.h"
#include "store/iap/iap_mgr.h"
#include "ui/components/art_text.h"
#include "ui/kit/labels.h"
#include "ui/kit/pictures.h"

namespace {

// Each language's own name shows in its fonts on the languages screen.
void PrepareLanguagesFonts() {
  std::vector<std::string> codes;
  for (const engine::Language& language : engine::Localization::Languages()) {
    codes.push_back(language.code);
  }
  engine::PrepareFonts(std::move(codes));
}

}  // namespace

void InstallGameServices() {
  sandbox::Install();
  CrashReporter::Install();
  kit::RegisterInlinePictures();
  kit::PreparePictures();
  PrepareLanguagesFonts();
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
