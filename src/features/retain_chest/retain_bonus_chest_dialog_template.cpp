/*
 * Builds the welcome-back dialog's object tree and hands its parts to the dialog component, which
 * does the showing and hiding. The chests themselves are not built along with it: the dialog gets
 * a builder and empty containers, and makes one chest per coin amount when it runs.
 */
#include "features/retain_chest/retain_bonus_chest_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kChest{380, 420};

Object& BuildRetainBonusChest(Object& parent) {
  Object& root = kit::Box(parent, "RetainBonusChest", {.size = kChest});
  auto& chest = root.Add<RetainBonusChestBehaviour>();
  kit::Shine(root, {.at = {0, 40}, .size = {460, 460}});
  kit::Picture(root, "chest_open", {.at = {0, 40}, .size = {340, 340}});
  // Left without text, as RetainBonusChestBehaviour::Start writes the coin count into it.
  chest.m_textPicReward = kit::Label(root, "textPicReward",
                                     {.at = {0, 0},
                                      .size = {360, 80},
                                      .anchor = anchor::Bottom,
                                      .fontSize = kit::font::Title - 6,
                                      .color = color::Sun,
                                      .lettering = kit::Lettering::Outlined});
  kit::PopIn(root);
  return root;
}

}  // namespace

Object& BuildRetainBonusChestDialog(Object& parent) {
  Object& root = kit::Overlay(parent);
  auto& dialog = root.Add<RetainBonusChestDialog>();
  kit::Ribbon(root, "Welcome Back", {.at = {0, 560}, .size = {700, 160}});
  // All three containers exist for either reward kind; ShowBonus fills this one or the pair, and
  // the rest stay empty.
  dialog.m_oneChestContainer = kit::Box(root, "oneChestContainer", {.at = {0, 80}, .size = kChest});
  // The pair's centres are 440 apart and each is 380 wide, which leaves a gap of 60.
  dialog.m_twoChest1stContainer =
      kit::Box(root, "twoChest1stContainer", {.at = {-220, 80}, .size = kChest});
  dialog.m_twoChest2ndContainer =
      kit::Box(root, "twoChest2ndContainer", {.at = {220, 80}, .size = kChest});
  // Stored as a function, not a built object, so each chest gets its own component and coinNum.
  dialog.m_chestTemplate = BuildRetainBonusChest;
  dialog.m_hintText = kit::Label(root, "hintText",
                                 {.at = {0, -250},
                                  .size = {860, 120},
                                  .term = "RetainBonusHint",
                                  .fontSize = kit::font::Body,
                                  .color = color::White,
                                  .wrap = true});
  dialog.m_claimButton = kit::Button(root, "claimButton",
                                     {.at = {0, -460},
                                      .size = {440, space::ButtonHeight},
                                      .label = "Claim",
                                      .style = kit::Golden});
  return root;
}
