#include "app/start_game.h"

#include "cardgame/themes/card_game_resources.h"
#include "sandbox/sandbox.h"
#include "ui/kit/labels.h"

void StartGame() {
  sandbox::Install();
  kit::RegisterInlinePictures();
  CardGame::RegisterCardGameResources();
}
