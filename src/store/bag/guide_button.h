#pragma once

#include <string>

#include "engine/prelude.h"

// Marks a control that the guide may point at, by its tag.
class GuideButton : public Component {
 public:
  std::string guideTag;
  Color maskColor = Color::Hex(0x000000, 0.7f);
  float delay = 0;
  bool animated = true;
  Vec2 fingerOffset;
};
