/*
 * Builds the object trees of the coin pill and the life row and binds their parts to the
 * components that drive them. InGameTopBar writes to the label bound here, and LifeBar switches
 * the hearts on and off.
 */
#include "game/bars/in_game_top_bar.h"
#include "game/bars/life_bar.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;

constexpr int kLives = 3;
constexpr float kHeartSize = 88;
constexpr float kHeartGap = 16;

}  // namespace

// Coin pill and life row: opaque, as they may sit over the bars. Whoever uses them places them.
Object& BuildInGameTopBar(Object& parent) {
  Object& root = kit::Box(parent, "InGameTopBar", {.size = {330, 96}});
  auto& bar = root.Add<InGameTopBar>();
  kit::Panel(root, "track", {.size = {300, 76}, .color = color::DeepFelt, .radius = 38});
  kit::Picture(root, "coin", {.size = {96, 96}, .anchor = anchor::Left});
  bar.m_textCoins = kit::Label(root, "textCoins",
                               {.at = {104, 0},
                                .size = {200, 64},
                                .anchor = anchor::Left,
                                .fontSize = kit::font::Heading,
                                .color = color::White,
                                .lettering = kit::Lettering::Raised,
                                .align = kit::Align::Left});
  return root;
}

Object& BuildLifeBar(Object& parent) {
  // A gap before, between and after the hearts: 3 * (88 + 16) + 16 is 328 wide, and 88 + 32 is 120
  // high.
  const Vec2 size{kLives * (kHeartSize + kHeartGap) + kHeartGap, kHeartSize + 2 * kHeartGap};
  Object& root = kit::Box(parent, "LifeBar", {.size = size});
  auto& bar = root.Add<LifeBar>();
  kit::Panel(root, "track", {.color = color::DeepFelt, .radius = size.y / 2});
  Object& lives = kit::Row(root, "lives", {.size = size, .spacing = kHeartGap});
  // The order matters: LifeBar shows the icons below the life count, so falling from 3 to 2 takes
  // away icon 2, the last one added.
  for (int i = 0; i < kLives; ++i) {
    bar.m_lifeIcons.push_back(
        kit::Picture(lives, "heart",
                     {.size = {kHeartSize, kHeartSize}, .name = "lifeIcon" + std::to_string(i)}));
  }
  return root;
}
