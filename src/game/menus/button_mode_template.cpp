#include "game/menus/button_mode.h"
#include "ui/kit/kit.h"

namespace {
constexpr Vec2 kSize{160, 160};
}

ButtonMode& BuildButtonMode(Object& parent, Vec2 at, Vec2 anchor) {
  engine::Button& button =
      kit::BareButton(parent, "buttonMode", {.at = at, .size = kSize, .anchor = anchor});
  Object& face = kit::FaceOf(button);
  kit::Panel(face, "back", {.size = {128, 128}, .color = kit::color::Glass, .radius = 64});
  kit::Picture(face, "game/mode_track", {.size = kSize});
  auto& mode = button.object().Add<ButtonMode>();
  mode.m_button = button;
  mode.m_imageProgressBar =
      kit::Picture(face, "game/mode_ring_0", {.size = kSize, .name = "imageProgressBar"});
  mode.m_imageProgressBar->SetFill(Image::Fill::Clockwise);
  mode.m_imageIcon = kit::Picture(face, "star", {.size = {96, 96}, .name = "imageIcon"});
  mode.m_sprIcon = {kit::PictureSprite("star"), kit::PictureSprite("calendar"),
                    kit::PictureSprite("calendar")};
  mode.m_sprBar = {kit::PictureSprite("game/mode_ring_0"), kit::PictureSprite("game/mode_ring_1"),
                   kit::PictureSprite("game/mode_ring_2")};
  return mode;
}
