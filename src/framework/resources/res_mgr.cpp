/*
 * Joins bundle and asset name into one path and loads a text, sprite or JSON table from it.
 * LoadTable builds on the text loader and logs only a failed parse, so a missing table passes
 * silently.
 */
#include "framework/resources/res_mgr.h"

#include "engine/core/assets.h"
#include "framework/logging/log.h"

namespace {

std::string FullName(std::string_view abName, std::string_view assetName) {
  // "datas/game" and "LevelExp" give "datas/game/LevelExp".
  return fmt::format("{}/{}", abName, assetName);
}

}  // namespace

template <>
std::optional<std::string> ResMgr::LoadAsset(std::string_view abName, std::string_view assetName) {
  return engine::LoadText(FullName(abName, assetName));
}

template <>
std::optional<engine::Sprite> ResMgr::LoadAsset(std::string_view abName,
                                                std::string_view assetName) {
  const engine::Sprite sprite = engine::FindSprite(FullName(abName, assetName));
  // A sprite that tests false becomes an empty optional, so callers check both kinds of asset the
  // same way.
  return sprite ? std::optional(sprite) : std::nullopt;
}

JsonNode ResMgr::LoadTable(std::string_view abName, std::string_view assetName) {
  const auto text = LoadAsset<std::string>(abName, assetName);
  if (!text) return {};
  JsonNode table = JsonNode::Parse(*text);
  if (!table) Korva::Log::e("The table {0} is not valid JSON", FullName(abName, assetName));
  return table;
}
