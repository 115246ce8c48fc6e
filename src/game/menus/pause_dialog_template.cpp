/*
 * Builds the pause menu with a bobbing picture over a column of three buttons, and gives
 * PauseDialog the references that its Start uses unchecked.
 */
#include "game/menus/pause_dialog.h"
#include "ui/kit/kit.h"

namespace {
constexpr Vec2 kButton{560, kit::space::ButtonHeight};
}

Object& BuildPauseDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Paused", .height = 1000});
  auto& pause = dialog.root.Add<PauseDialog>();
  // The frame makes its own close button here, as the options don't turn it off.
  pause.m_buttonClose = dialog.close;
  Object& stage =
      kit::Box(dialog.body, "stage", {.at = {0, -10}, .size = {560, 330}, .anchor = anchor::Top});
  kit::Bob(kit::Picture(stage, "game/pause", {.size = {460, 320}}).object(), 8);
  Object& buttons = kit::Column(dialog.body, "buttons",
                                {.at = {0, 0}, .size = {600, 380}, .anchor = anchor::Bottom});
  pause.m_buttonNewGame =
      kit::Button(buttons, "buttonNewGame", {.size = kButton, .label = "New Deal", .icon = "play"});
  pause.m_buttonRestart = kit::Button(
      buttons, "buttonRestart",
      {.size = kButton, .label = "Restart", .style = kit::Secondary, .icon = "restart"});
  // PauseDialog hides this button until the first win, and its tap runs the give-up callback.
  pause.m_buttonHomePage =
      kit::Button(buttons, "buttonHomePage",
                  {.size = kButton, .label = "Give Up", .style = kit::Danger, .icon = "exit"});
  return dialog.root;
}
