/*
 * Builds the share button as a bare button that carries its own component, with the picture and
 * the label placed on its face.
 */
#include "platform/share/button_fb_messenger.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

Object& BuildButtonFBMessenger(Object& parent) {
  Button& button = kit::BareButton(parent, "ButtonFBMessenger", {.size = {180, 180}});
  button.object().Add<ButtonFBMessenger>().m_button = button;
  Object& face = kit::FaceOf(button);
  kit::Picture(face, "chat", {.at = {0, 16}, .size = {148, 148}});
  kit::Tag(face, "label", {.at = {0, -58}, .term = "Share"});
  return button.object();
}
