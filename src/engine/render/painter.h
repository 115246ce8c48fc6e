#pragma once

#include <span>

#include "engine/render/artwork.h"
#include "engine/render/bitmap_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"

namespace engine {

class BitmapCache;
class DecodedPictures;
class Device;
class Graphic;
class MissingBitmaps;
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
  // `viewport` is the part of the device that shows the screen. With `missing`, the painter stops
  // drawing at the first costly bitmap that is missing, and from that graphic on only notes what
  // is missing, to be made side by side before the rest of the frame is painted.
  Painter(Device& device, BitmapCache& cache, DecodedPictures& decoded, const PixelRect& viewport,
          MissingBitmaps* missing = nullptr);
  // Paints the rest of the frame that `first` stopped drawing, once the same graphics are painted
  // in the same order again.
  void CarryOn(const Painter& first);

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
  // Whether the missing bitmap is left for later, in which case nothing is drawn from now on.
  bool LeftForLater(const Sprite& sprite, const BitmapCache::Variant& variant);
  bool LeftForLater(const std::shared_ptr<const Artwork>& artwork,
                    const BitmapCache::Variant& steps, Vec2 scale, const PixelRect& area);
  bool WorthLeaving(int width, int height) const;
  bool CanLeaveForLater() const;
  bool IsOnlyNoting() const;
  void OnlyNoteFromHere();
  void Draw(const Placed& placed, Color color);
  bool Overlaps(const Rect& deviceBounds) const;
  Color Faded(Color color) const { return color.WithAlpha(color.a * m_opacity); }

  Device* m_device;
  BitmapCache& m_cache;
  DecodedPictures& m_decoded;
  MissingBitmaps* m_missing;
  PixelRect m_viewport;
  Transform m_screenToDevice;
  bool m_unsettled = false;
  bool m_decodedADownload = false;
  int m_graphicsSeen = 0;
  int m_alreadyPainted = 0;
  int m_firstLeftForLater = 0;

  // The graphic being painted: its painted scale, what that was before, and whether it drew.
  std::pair<Vec2*, Vec2> m_graphic;
  bool m_drewGraphic = false;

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
