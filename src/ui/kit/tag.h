#pragma once

#include "ui/kit/boxes.h"

namespace kit {

struct TagOptions {
  Vec2 at;
  Vec2 size{164, 54};
  Vec2 anchor = anchor::Center;
  std::string term;
  Color color = color::Go;
  // Above the width: a longer translation widens the tag towards this rather than shrinking.
  float widest = 0;
};
// Where a tile of the home menu shows a count, such as "2/3": at its picture's foot, on the left,
// clear of a label of two lines beneath.
inline constexpr Vec2 kTileCountAt{14, 92};
inline constexpr Vec2 kTileCountSize{92, 48};

// A coloured pill with white text, for the caption of a picture button. `name` names the text.
Text& Tag(Object& parent, std::string name, const TagOptions& options);

}  // namespace kit
