#pragma once

#include "ui/kit/boxes.h"

namespace kit {

struct TagOptions {
  Vec2 at;
  Vec2 size{164, 54};
  Vec2 anchor = anchor::Center;
  std::string term;
  Color color = color::Go;
};
// A coloured pill with white text, for the caption of a picture button. `name` names the text.
Text& Tag(Object& parent, std::string name, const TagOptions& options);

}  // namespace kit
