#include "game/menus/shuffle_dialog.h"
#include "ui/kit/kit.h"

namespace {
namespace space = kit::space;
constexpr Vec2 kButton{520, space::ButtonHeight};
}  // namespace

Object& BuildShuffleDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Shuffle", .height = 1000});
  auto& shuffle = dialog.root.Add<ShuffleDialog>();
  shuffle.m_buttonClose = dialog.close;

  Object& stage =
      kit::Box(dialog.body, "stage", {.at = {0, -10}, .size = {700, 320}, .anchor = anchor::Top});
  kit::Shine(stage, {.size = {440, 440}}, kit::color::Sky);
  kit::Bob(kit::Picture(stage, "game/rule_deal", {.size = {420, 300}}).object(), 8);
  kit::Label(dialog.body, "textInfo",
             {.at = {0, -350},
              .size = {760, 150},
              .anchor = anchor::Top,
              .term = "ShuffleInfo",
              .fontSize = kit::font::Body,
              .wrap = true});

  shuffle.m_buttonUse = kit::Button(dialog.actions, "buttonUse",
                                    {.size = kButton, .label = "Use", .icon = "restart"});
  shuffle.m_buttonVideo =
      kit::Button(dialog.actions, "buttonVideo",
                  {.size = kButton, .label = "Free", .style = kit::Golden, .video = true});
  shuffle.m_buttonCoin = kit::Button(dialog.actions, "buttonCoin",
                                     {.size = kButton,
                                      .label = "Shuffle",
                                      .style = kit::Golden,
                                      .price = ShuffleDialog::kPirce,
                                      .labelName = "label"});
  shuffle.m_coinNumText = kit::PriceOf(*shuffle.m_buttonCoin);
  return dialog.root;
}
