#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

// An active object under a canvas, with everything it inherits from its ancestors.
struct DrawItem {
  Object* object = nullptr;
  Rect rect;  // In the object's own space.
  Transform toScreen;
  Rect clip;  // In screen pixels; never more than the screen.
  float opacity = 1;
  bool ignoresTouches = false;

  // Whether a screen point lies on the unclipped part of the object's rectangle.
  bool Covers(Vec2 screenPoint) const;
};

// Bottom first. Drawing and the hit test share this list, so what is on top is what is touched.
// The pointers hold until the end of the frame.
std::vector<DrawItem> DrawOrder();

}  // namespace engine
