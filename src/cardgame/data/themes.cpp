/*
 * Finds the pictures of a table theme: without a bundle name they come from the shared default
 * resources, otherwise from the bundle under fixed asset names. No result is kept here, so each
 * call looks again and sees the default resources as they are at that moment.
 */
#include "cardgame/data/themes.h"

#include "cardgame/data/data_mgr.h"
#include "cardgame/data/res_mgr.h"

namespace CardGame {
namespace {

using engine::Sprite;

Sprite TableSprite(const std::string& abName, const char* name, Sprite DefaultResources::*builtIn) {
  if (abName.empty()) return DataMgr::S().defaultResources.*builtIn;
  return ResMgr::S().LoadAsset<Sprite>(abName, name).value_or(Sprite());
}

}  // namespace

Sprite TableTheme::TableBg::bgResource() const {
  return TableSprite(abName, "card_bg_l", &DefaultResources::background);
}

Sprite TableTheme::TableBg::areaBgResource() const {
  return TableSprite(abName, "area_bg", &DefaultResources::areaBg);
}

Sprite TableTheme::TableBg::areaIconFoundationResource() const {
  return TableSprite(abName, "area_foundation", &DefaultResources::areaFoundation);
}

Sprite TableTheme::TableBg::areaIconHandResource() const {
  return TableSprite(abName, "area_hand", &DefaultResources::areaHand);
}

}  // namespace CardGame
