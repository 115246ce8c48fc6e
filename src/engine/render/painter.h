#pragma once

#include <span>

#include "engine/render/artwork.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"

namespace engine {

class BitmapCache;
class DecodedPictures;
class Device;
class Graphic;
struct DrawItem;

// The borders of a nine-slice: in the picture's pixels, and as drawn.
struct Slices {
  Insets source;
  Insets drawn;
};

// What a Graphic draws with, in its object's own space. Placement, clipping and the opacity of
// the object's ancestors are applied here. An empty sprite stands for a plain rectangle.
//
// A graphic whose scale holds still gets bitmaps of exactly its size, copied to whole pixels while
// it is upright. One that is growing or shrinking is filtered from a bitmap of a nearby size.
class Painter {
 public:
  // `viewport` is the part of the device that shows the screen.
  Painter(Device& device, BitmapCache& cache, DecodedPictures& decoded, const PixelRect& viewport);

  void Paint(Graphic& graphic, const DrawItem& item);
  // Whether something was caught changing scale, and will be sharper when it is painted again.
  bool IsUnsettled() const { return m_unsettled; }

  bool CanShow(const Rect& rect) const;

  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Slices& slices = {});
  // Parts of the sprite as it would fill `rect`; `uv` runs from 0 to 1 across that, y up.
  void DrawTriangles(const Sprite& sprite, const Rect& rect, std::span<const Vertex> triangles,
                     const Slices& slices = {});
  // Turned anticlockwise about the rectangle's centre. Meant for many small, restless pictures.
  void DrawParticle(const Sprite& sprite, const Rect& rect, Color color, float degrees);
  void DrawArtwork(const std::shared_ptr<const Artwork>& artwork, Vec2 origin,
                   std::span<const Color> layerTints);

 private:
  // A bitmap, and where on the device the unit square that it fills goes (y down).
  struct Placed {
    const Bitmap& bitmap;
    Transform frame;
  };

  // Whether a downloaded picture waits for a later frame, one having been decoded in this one.
  bool WaitsItsTurn(const Sprite& sprite);
  Placed Place(const Sprite& sprite, const Rect& rect, const Slices& slices);
  Transform FrameOf(const Rect& rect, bool onWholePixels) const;
  const Bitmap& Scaled(const Sprite& sprite, Vec2 size, Caps across = {}, Caps down = {});
  void Draw(const Placed& placed, Color color);
  bool Overlaps(const Rect& deviceBounds) const;
  Color Faded(Color color) const { return color.WithAlpha(color.a * m_opacity); }

  Device& m_device;
  BitmapCache& m_cache;
  DecodedPictures& m_decoded;
  PixelRect m_viewport;
  Transform m_screenToDevice;
  bool m_unsettled = false;
  bool m_decodedADownload = false;

  // Of the graphic being painted.
  Transform m_toDevice;
  Vec2 m_snap;
  PixelRect m_clip;
  float m_opacity = 1;
  Vec2 m_pixelsPerUnit;  // Of its bitmaps.
  bool m_upright = true;
  bool m_onWholePixels = true;
};

}  // namespace engine
