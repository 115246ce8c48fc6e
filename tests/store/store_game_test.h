#pragma once

#include "game/game_mgr.h"
#include "support/game_test.h"
#include "ui/ui_mgr.h"

// The whole game, for the store's screens: they open over the table once it takes input.
class StoreGameTest : public GameTest {
 protected:
  void Launch() {
    GameTest::Launch();
    WaitUntilTable();
  }
  void Restart() {
    GameTest::Restart();
    WaitUntilTable();
  }
  void WaitUntilTable() {
    WaitUntil([&] {
      return IsTappable("buttonUndo") && GameMgr::S()->playingRound() && !IsOpen("ControlBlock");
    });
    Wait(0.5);
  }

  // Runs `open` inside the game and lets the screen settle.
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
