#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

// A stretch of text that looks the same throughout, or one inline picture.
struct TextSpan {
  std::string text;
  float size = 0;
  bool bold = false;
  std::optional<Color> color;
  Sprite picture;
};

void AddInlinePicture(std::string tag, Sprite picture);
// Grows whenever a picture is added, which may change what a text means.
int InlinePicturesVersion();

// Whatever is not a well-formed tag is text. Bytes that are not UTF-8 become U+FFFD.
std::vector<TextSpan> ParseMarkup(std::string_view text, float size, bool readTags);

}  // namespace engine
