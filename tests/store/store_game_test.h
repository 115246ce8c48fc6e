#pragma once

#include "app/game_defines.h"
#include "app/start_game.h"
#include "engine/ui/canvas.h"
#include "profile/data_mgr.h"
#include "support/game_test.h"
#include "ui/ui_mgr.h"

// The store's screens in the real game's start, over a table's background, before the game's
// own scenes exist to host them.
class StoreGameTest : public GameTest {
 protected:
  StoreGameTest() {
    m_options.start = [] {
      StartGame();
      DataMgr::S().Reset();
      BuildGameDefines(Scene::Root());
      Object& canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer);
      Object& table = canvas.AddChild("table");
      table.Stretch();
      table.Add<Image>(LoadSprite("tables/felt/card_bg_l"));
      UIMgr::S().uiCanvas = canvas;
    };
  }

  // Runs `open` inside the game and lets the screen settle.
  void Open(const std::function<void()>& open, std::string_view name) {
    driver();
    open();
    WaitUntilOpen(name);
    Wait(0.6);
  }
};
