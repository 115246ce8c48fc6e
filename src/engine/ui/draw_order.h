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
  float canvasScale = 1;  // Screen pixels to a unit of the outermost canvas.
  // The small shift that puts the object on whole pixels. It builds on the parent's, so that the
  // pictures of a moving group keep their distances.
  Vec2 snap;

  // Whether a screen point lies on the unclipped part of the object's rectangle.
  bool Covers(Vec2 screenPoint) const;
};

// Bottom first. Drawing and the hit test share this list, so what is on top is what is touched.
// The pointers hold until the end of the frame. `pixelSize` is a window pixel in screen pixels.
std::vector<DrawItem> DrawOrder(Vec2 pixelSize = {1, 1});

// Layouts often land on half pixels, where the noise of arithmetic must not decide the rounding.
inline float RoundToPixel(float position) { return std::floor(position + 0.5f + 1.0f / 64); }

}  // namespace engine
