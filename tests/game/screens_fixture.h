#pragma once

#include "support/game_test.h"
#include "ui/ui_mgr.h"

// The launched game on its first deal, dealt and at rest, for screens to open over.
class ScreensTest : public GameTest {
 protected:
  void LaunchWithScreens() {
    Launch();
    WaitUntilOpen("GamePage");
    Wait(4);
  }
};
