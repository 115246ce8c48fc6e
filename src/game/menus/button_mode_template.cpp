/*
 * Builds the round mode button: a glass disc, a ring track, a clockwise progress ring and an icon,
 * all placed on the button's face. BuildButtonMode then hands the parts and the sprite sets to the
 * ButtonMode component and returns it.
 */
#include "game/menus/button_mode.h"
#include "ui/kit/kit.h"

namespace {
// Shares of the ring's size.
constexpr float kBackShare = 0.8f;
constexpr float kIconShare = 0.6f;
}  // namespace

ButtonMode& BuildButtonMode(Object& parent, const kit::Place& place) {
  const Vec2 size = place.size;
  engine::Button& button = kit::BareButton(parent, "buttonMode", place);
  Object& face = kit::FaceOf(button);
  // Half the panel's height as radius gives round ends: a 200 by 200 place makes a 160 by 160
  // panel with radius 80, a circle.
  kit::Panel(
      face, "back",
      {.size = size * kBackShare, .color = kit::color::Glass, .radius = size.y * kBackShare / 2});
  kit::Picture(face, "game/mode_track", {.size = size});
  auto& mode = button.object().Add<ButtonMode>();
  mode.m_button = button;
  mode.m_imageProgressBar =
      kit::Picture(face, "game/mode_ring_0", {.size = size, .name = "imageProgressBar"});
  mode.m_imageProgressBar->SetFill(Image::Fill::Clockwise);
  mode.m_imageIcon = kit::Picture(face, "star", {.size = size * kIconShare, .name = "imageIcon"});
  // Index 0 of both sets matches the pictures built above, star and mode_ring_0.
  mode.m_sprIcon = {kit::PictureSprite("star"), kit::PictureSprite("calendar"),
                    kit::PictureSprite("calendar")};
  mode.m_sprBar = {kit::PictureSprite("game/mode_ring_0"), kit::PictureSprite("game/mode_ring_1"),
                   kit::PictureSprite("game/mode_ring_2")};
  return mode;
}
