#pragma once

#include "engine/render/bitmap.h"

namespace engine {

// A drawing that never changes and can be turned into pixels at any scale. It comes in layers
// that are tinted one by one, so a change of colour needs no new pixels.
class Artwork {
 public:
  virtual ~Artwork() = default;

  // Around its origin, y up.
  virtual Rect Bounds() const = 0;
  // Bottom first; a layer may be empty. `area` is the part to draw, in pixels from the origin.
  virtual std::vector<Bitmap> Rasterise(Vec2 pixelsPerUnit, const PixelRect& area) const = 0;
  // Whether Rasterise may run on another thread, beside other artworks and pictures.
  virtual bool RasterisesOnAnyThread() const { return false; }
};

}  // namespace engine
