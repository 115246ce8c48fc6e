#pragma once

#include "engine/render/sprite.h"

namespace engine {

// What a Graphic draws with, in its object's own space. Placement, clipping and the opacity of
// the object's ancestors are applied here.
class Painter {
 public:
  // The sprite, multiplied by the colour and turned anticlockwise about the rectangle's centre.
  // Without a sprite, a plain rectangle. Meant for many small, restless pictures.
  void DrawParticle(const Sprite& sprite, const Rect& rect, Color color, float degrees);
};

}  // namespace engine
