/*
 * Builds the alert on the shared dialog frame and stores its title, close button, picture, text
 * and button in the CommonAlertDialog component.
 */
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/kit/kit.h"

Object& BuildCommonAlertDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.height = 780, .width = 880});
  auto& alert = dialog.root.Add<CommonAlertDialog>();
  alert.m_textTitle = dialog.title;
  alert.m_buttonClose = dialog.close;

  alert.m_imageMood = kit::Picture(
      dialog.body, "bell",
      {.at = {0, -10}, .size = {180, 180}, .anchor = anchor::Top, .name = "imageMood"});
  alert.m_textContent = kit::Label(
      dialog.body, "textContent",
      {.at = {0, -210}, .size = {740, 260}, .anchor = anchor::Top, .fontSize = 44, .wrap = true});

  alert.m_buttonDone =
      kit::Button(dialog.actions, "buttonDone", {.label = "OK", .labelName = "textButtonTitle"});
  // The button makes this label itself, so it is looked up from the button instead of being built
  // here.
  alert.m_textButtonTitle = kit::LabelOf(*alert.m_buttonDone);
  return dialog.root;
}
