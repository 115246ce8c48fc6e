#pragma once

#include "ui/kit/boxes.h"

namespace kit {

struct PictureOptions {
  Vec2 at;
  Vec2 size;  // The picture's own when left out; it keeps its shape inside.
  Vec2 anchor = anchor::Center;
  Color color = color::White;
  std::string name;  // The picture's when left out.
};
// "coin" is one of the kit's pictures; any other is named with its folder, "spin/wheel".
Image& Picture(Object& parent, std::string_view picture, const PictureOptions& options = {});
// One of the white line icons, to be coloured.
Image& Icon(Object& parent, std::string_view icon, const PictureOptions& options = {});
Sprite PictureSprite(std::string_view picture);
// Has the kit's pictures and icons, which nearly every screen shows, decoded ahead.
void PreparePictures();

enum class Surface { Flat, Shaded, Outline };
struct PanelOptions {
  Vec2 at;
  Vec2 size;  // Follows the parent when left out.
  Vec2 anchor = anchor::Center;
  Color color = color::White;
  float radius = space::Radius;  // Half the height or more makes a pill.
  Surface surface = Surface::Flat;
};
// A rounded rectangle.
Image& Panel(Object& parent, std::string name, const PanelOptions& options = {});
// A raised white panel on the paper: a list row, a cell, a group. Its child "face" holds the
// colour.
Object& Card(Object& parent, std::string name, const PanelOptions& options = {});

// A red dot, or with a term a red tag that shows its translation, on its parent's top right
// corner.
Object& Badge(Object& parent, std::string name, std::string term = {}, Vec2 offset = {});

// Turning rays and sparkles, to go behind a reward.
Object& Shine(Object& parent, const Place& place, Color color = color::Sun);
// One shower from the top of the parent each time it becomes active.
Object& Confetti(Object& parent);

}  // namespace kit
