#pragma once

#include "app/game_defines.h"
#include "cardgame/themes/card_game_resources.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "framework/events/event_system.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "profile/player.h"
#include "sandbox/sandbox.h"
#include "store/iap/iap_mgr.h"
#include "store/themes/theme.h"
#include "support/engine_test.h"
#include "ui/ui_mgr.h"

// The data manager and the game-defines object with the store's catalogs, without screens.
class StoreFixture : public EngineTest {
 protected:
  StoreFixture() {
    PlaceStart();
    Korva::EventSystem::S().Register(
        DatasChangedMessage::RefreshTheme, &m_owner,
        [this](int, const Korva::EventArgs& args) { m_refreshes.push_back(args.Get<int>(0)); });
  }

  // What start-up would place.
  static void PlaceStart() {
    sandbox::Install();
    CardGame::RegisterCardGameResources();
    BuildGameDefines(Scene::Root());
    UIMgr::S().uiCanvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer);
    IAPMgr::S();
  }
  void Relaunch() {
    Restart();
    PlaceStart();
  }

  static Theme& Themes() { return DataMgr::S().theme(); }
  static Player& ThePlayer() { return DataMgr::S().player(); }
  // A new record that reads the store again, as after a restart.
  static Theme& Reloaded() {
    DataMgr::S().Reset();
    return Themes();
  }
  static std::string Stored(std::string_view key) { return PlayerPrefsMgr::GetString(key); }
  static int StoredInt(std::string_view key, int fallback = 0) {
    return PlayerPrefsMgr::GetInt(key, fallback);
  }

  std::vector<int> m_refreshes;
};
