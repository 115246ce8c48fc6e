#include "app/start_game.h"

#include "sandbox/sandbox.h"
#include "ui/kit/labels.h"

void StartGame() {
  sandbox::Install();
  kit::RegisterInlinePictures();
}
