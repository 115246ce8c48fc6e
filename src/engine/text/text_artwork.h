#pragma once

#include "engine/render/artwork.h"
#include "engine/text/text_layout.h"

namespace engine {

// Laid-out text with its outline and shadow, around the layout's origin.
class TextArtwork : public Artwork {
 public:
  // All are white but OwnColors, which holds coloured spans and inline pictures.
  enum Layer { Shadow, Outline, Letters, OwnColors, LayerCount };

  struct Options {
    std::shared_ptr<const TextLayout> layout;
    float shrink = 1;  // Applies to the outline and the shadow too.
    float outlineWidth = 0;
    Vec2 shadowOffset;

    bool operator==(const Options&) const = default;
  };

  explicit TextArtwork(Options options) : m_options(std::move(options)) {}

  const Options& options() const { return m_options; }
  Rect Bounds() const override;
  std::vector<Bitmap> Rasterise(Vec2 pixelsPerUnit, const PixelRect& area) const override;
  // Pango draws a missing glyph's box with what it makes on first use.
  bool RasterisesOnAnyThread() const override { return !m_options.layout->HasMissingGlyphs(); }

 private:
  Options m_options;
};

}  // namespace engine
