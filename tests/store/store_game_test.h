#pragma once

#include "support/game_test.h"
#include "ui/ui_mgr.h"

// The store's screens over the real game's first deal.
class StoreGameTest : public GameTest {
 protected:
  // Runs `open` inside the game, once its first deal is dealt, and lets the screen settle.
  void Open(const std::function<void()>& open, std::string_view name) {
    if (!IsOpen("GamePage")) {
      WaitUntilOpen("GamePage");
      Wait(4);
    }
    open();
    WaitUntilOpen(name);
    Wait(0.6);
  }
};
