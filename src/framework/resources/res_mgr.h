#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "framework/json/json_node.h"
#include "framework/singleton/singleton.h"

// Loads named assets from the bundles that ship with the game. A bundle is a folder.
class ResMgr : public Korva::TSingleton<ResMgr> {
 public:
  // A text as std::string or a picture as engine::Sprite; nothing when it is missing.
  template <class T>
  std::optional<T> LoadAsset(std::string_view abName, std::string_view assetName);

  // A JSON text, parsed: LoadTable("datas/game", "LevelExp"). None when it is missing; none and a
  // logged error when it is malformed.
  JsonNode LoadTable(std::string_view abName, std::string_view assetName);
};

template <>
std::optional<std::string> ResMgr::LoadAsset(std::string_view abName, std::string_view assetName);
template <>
std::optional<engine::Sprite> ResMgr::LoadAsset(std::string_view abName,
                                                std::string_view assetName);
