#pragma once

#include "cardgame/themes/card_game_resources.h"
#include "engine/ui/canvas.h"
#include "framework/defines/common_data_mgr.h"
#include "framework/defines/game_defines.h"
#include "framework/sound/sound_tables.h"
#include "game/game_templates.h"
#include "platform/share/share_templates.h"
#include "profile/data_mgr.h"
#include "support/game_test.h"
#include "ui/ui_mgr.h"
#include "ui/ui_templates.h"

// The launched game, with the templates of these screens in place and a canvas for dialogs,
// whatever the scene that start-up has reached.
class ScreensTest : public GameTest {
 protected:
  void LaunchWithScreens() {
    Launch();
    // Start-up resets the screens, so they are opened over the game page once it is up.
    WaitUntil([&] { return IsOpen("GamePage") && !IsOpen("ControlBlock"); });
    if (!GameDefines::S()) {
      Object& root = Scene::Root().AddChild("GameDefines");
      auto& defines = root.Add<GameDefines>();
      defines.m_defaultResources =
          std::make_shared<CardGame::DefaultResources>(CardGame::MakeDefaultResources());
      RegisterSounds(defines);
      RegisterUITemplates(defines);
      RegisterShareTemplates(defines);
      RegisterGameDialogTemplates(defines);
      Scene::KeepAcrossLoads(root);
    }
    if (!UIMgr::S().uiCanvas) {
      UIMgr::S().uiCanvas = engine::AddScreenCanvas("DialogCanvas", engine::SortingLayer::UILayer);
    }
    // Start-up has not necessarily asked for the records yet.
    if (!CommonDataMgr::S().theDelegate) CommonDataMgr::S().theDelegate = &DataMgr::S();
    RunFrames();
  }
};
