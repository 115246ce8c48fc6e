/*
 * Builds the dialog for a mode change: a picture, an explaining text and a column of three
 * buttons. The component sits on the dialog's root, and its three button references are filled
 * here because InGameModeDialog::Start uses them unchecked.
 */
#include "game/menus/in_game_mode_dialog.h"
#include "ui/kit/kit.h"

namespace {
namespace color = kit::color;
namespace space = kit::space;
}  // namespace

Object& BuildInGameModeDialog(Object& parent) {
  // Built without a close button, so the choice is made through the three buttons below.
  auto dialog = kit::Dialog(parent, {.title = "Change Mode", .height = 1080, .close = false});
  auto& mode = dialog.root.Add<InGameModeDialog>();

  Object& stage =
      kit::Box(dialog.body, "stage", {.at = {0, -10}, .size = {700, 300}, .anchor = anchor::Top});
  kit::Shine(stage, {.size = {420, 420}}, color::Sky);
  kit::Picture(stage, "cards", {.size = {300, 280}});
  kit::Label(dialog.body, "textInfo",
             {.at = {0, -330},
              .size = {760, 190},
              .anchor = anchor::Top,
              .term = "ChangeModeInfo",
              .fontSize = kit::font::Body,
              .wrap = true});

  // The three buttons share this height of 380, which limits how far space::ButtonHeight can grow.
  Object& buttons = kit::Column(dialog.body, "buttons",
                                {.at = {0, 0}, .size = {600, 380}, .anchor = anchor::Bottom});
  mode.m_newDealButton =
      kit::Button(buttons, "newDealButton",
                  {.size = {560, space::ButtonHeight}, .label = "New Deal", .icon = "play"});
  // Accepts just as New Deal does, but starts no new game.
  mode.m_okButton = kit::Button(
      buttons, "okButton",
      {.size = {560, space::ButtonHeight}, .label = "Next Deal", .style = kit::Secondary});
  mode.m_cancelButton =
      kit::Button(buttons, "cancelButton",
                  {.size = {560, space::ButtonHeight}, .label = "Cancel", .style = kit::Danger});
  return dialog.root;
}
