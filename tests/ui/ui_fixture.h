#pragma once

#include "engine/ui/canvas.h"
#include "framework/defines/game_defines.h"
#include "support/engine_test.h"
#include "ui/ui_mgr.h"
#include "ui/ui_templates.h"

// An empty canvas and the common templates, without the game around them.
class UIFixture : public EngineTest {
 protected:
  UIFixture() {
    RegisterUITemplates(Scene::Root().AddChild("GameDefines").Add<GameDefines>());
    UIMgr::S().uiCanvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer);
  }

  static Object& Named(std::string_view name) { return *Scene::Find(name); }
  static std::string TextOf(std::string_view name) { return Named(name).Get<Text>()->GetText(); }
  static std::vector<std::string> Open() { return UIMgr::S().OpenElementNames(); }
  // A callback that adds `name` to m_calls.
  Action Note(std::string name) {
    return [this, name] { m_calls.push_back(name); };
  }

  std::vector<std::string> m_calls;
};
