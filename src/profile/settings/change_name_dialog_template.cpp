/*
 * Lays out the name dialog: a picture, a prompt and a text field in the body, and an OK button
 * among the actions. The component is added to the root first and then handed each control it
 * works with; connecting their events is left to its Start.
 */
#include "profile/settings/change_name_dialog.h"
#include "profile/settings/player_name.h"
#include "ui/kit/kit.h"

Object& BuildChangeNameDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Name", .height = 820, .width = 880});
  auto& name = dialog.root.Add<ChangeNameDialog>();
  name.m_buttonClose = dialog.close;

  kit::Picture(dialog.body, "profile/name_card",
               {.at = {0, -6}, .size = {330, 230}, .anchor = anchor::Top});
  kit::Label(dialog.body, "prompt",
             {.at = {0, -252},
              .size = {740, 64},
              .anchor = anchor::Top,
              .term = "What should we call you?",
              .color = kit::color::SoftInk});
  name.m_inputFieldName =
      kit::TextField(dialog.body, "inputFieldName",
                     {.at = {0, -340}, .anchor = anchor::Top, .placeholder = "Enter your name"});
  // Start already fits the current name to this limit, so it has to be set by then.
  name.m_inputFieldName->m_characterLimit = kNameWidthLimit;

  name.m_buttonOK = kit::Button(dialog.actions, "buttonOK", {.label = "OK"});
  return dialog.root;
}
