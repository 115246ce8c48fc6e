#pragma once

#include "ui/kit/boxes.h"

namespace kit {

using engine::Align;

enum class Lettering {
  Plain,
  Light,     // Regular weight, for paragraphs.
  Raised,    // Heavy with a drop shadow, for white text on colour.
  Outlined,  // Heavy with a dark edge, for text over pictures.
};

struct LabelOptions {
  Vec2 at;
  Vec2 size;  // Follows the parent when left out. The text shrinks to fit it.
  Vec2 anchor = anchor::Center;
  std::string term;  // Translated, now and when the language changes.
  std::string text;  // Shown as it is: a number, a name.
  float fontSize = font::Body;
  Color color = color::Ink;
  Lettering lettering = Lettering::Plain;
  Align align = Align::Center;
  bool wrap = false;
};
// "#coin#", "#star#" and "#video#" in a text show those pictures.
Text& Label(Object& parent, std::string name, const LabelOptions& options = {});
// Wraps at its width and grows to the height it needs; for a Column or a ScrollColumn.
Text& Paragraph(Object& parent, std::string name, const LabelOptions& options);

void RegisterInlinePictures();

}  // namespace kit
