/*
 * Paints a laid-out text into separate bitmaps of equal size: plain letters in white, runs with
 * colours of their own, an outline and a shadow. Each layer is drawn by passing over the layout's
 * runs and taking those that a predicate accepts. The outline and shadow both come from one
 * silhouette of the letters, and are then cut away where a layer above them is opaque. A layer
 * that nothing was drawn on stays an empty bitmap.
 */
#include "engine/text/text_artwork.h"

#include <pango/pangocairo.h>

#include "engine/render/pixel_rows.h"
#include "engine/render/sprite_data.h"

namespace engine {
namespace {

using Run = TextLayout::Run;

bool IsVisible(const Run& run) { return !run.span->color || run.span->color->a > 0; }
// Picks what goes into the silhouette: pictures get neither outline nor shadow, and nor do letters
// whose own colour is fully transparent.
bool IsLetters(const Run& run) { return !run.span->picture && IsVisible(run); }
bool IsPlainLetters(const Run& run) { return !run.span->picture && !run.span->color; }
bool HasOwnColors(const Run& run) { return !IsPlainLetters(run) && IsVisible(run); }

// Draws runs on one layer. Glyphs are filled as shapes, which keeps their spacing even and their
// outline exactly around them.
class Pen {
 public:
  // Replaces the caller's bitmap with a new one, whose pixels cairo then draws into directly. The
  // bitmap must therefore stay in place for as long as the pen exists.
  Pen(Bitmap& layer, Vec2 scale, const PixelRect& area)
      : m_layer(layer = Bitmap(area.Width(), area.Height())), m_scale(scale), m_area(area) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(layer.Row(0)), CAIRO_FORMAT_ARGB32, layer.Width(),
        layer.Height(), layer.Stride() * sizeof(Pixel));
    m_cairo.reset(cairo_create(surface));
    // The context holds its own reference, so the surface now goes when the context does.
    cairo_surface_destroy(surface);
    // The area is in pixels, so this shift has to come before the scale.
    cairo_translate(m_cairo.get(), -area.left, -area.top);
    cairo_scale(m_cairo.get(), scale.x, scale.y);
    cairo_set_line_join(m_cairo.get(), CAIRO_LINE_JOIN_ROUND);
  }

  void DrawLetters(const Run& run, Color color, float outlineWidth = 0) {
    cairo_t* cairo = m_cairo.get();
    // A baseline on a whole pixel keeps the feet of the letters crisp.
    cairo_save(cairo);
    // At a scale of 2 a baseline at 10.3 lies on pixel 20.6; it is rounded to 21 and becomes 10.5.
    cairo_translate(cairo, run.origin.x, std::round(run.origin.y * m_scale.y) / m_scale.y);
    cairo_scale(cairo, run.glyphScale, run.glyphScale);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
    // The path survives the restore while the glyph scale does not, so the outline's width below
    // is not scaled by it.
    cairo_restore(cairo);
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
    if (outlineWidth > 0) {
      // A stroke lies half on each side of the path: a width of 6 shows 3 outside the letter, and
      // the fill covers the inside.
      cairo_set_line_width(cairo, 2 * outlineWidth);
      cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
  }

  void DrawPicture(const Run& run) {
    const Rect rect = run.PictureRect();
    const auto pixels = [](float length) { return static_cast<int>(std::lround(length)); };
    // Clamping the corner and the size keeps the rows copied below within the layer.
    const int left = std::max(0, pixels(rect.min.x * m_scale.x) - m_area.left);
    const int top = std::max(0, pixels(rect.min.y * m_scale.y) - m_area.top);
    const int width = std::min(pixels(rect.size.x * m_scale.x), m_layer.Width() - left);
    const int height = std::min(pixels(rect.size.y * m_scale.y), m_layer.Height() - top);
    if (width <= 0 || height <= 0) return;

    const Bitmap picture = Resample(run.span->picture.data()->DecodeOnce(), width, height);
    // The rows are written behind cairo's back, so its pending drawing is flushed first and the
    // surface marked dirty afterwards.
    cairo_surface_flush(cairo_get_target(m_cairo.get()));
    for (int y = 0; y < height; ++y) {
      CopyRow(m_layer.Row(top + y) + left, width, picture.Row(y), ToPixel(kWhite));
    }
    cairo_surface_mark_dirty(cairo_get_target(m_cairo.get()));
  }

 private:
  Bitmap& m_layer;
  Vec2 m_scale;
  PixelRect m_area;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo{nullptr, cairo_destroy};
};

Bitmap Shifted(const Bitmap& source, int right, int down) {
  Bitmap shifted(source.Width(), source.Height());
  // Only the overlap is copied; the rest falls off the edge. In a layer 10 pixels wide, a shift of
  // 3 to the right copies 7 pixels, from column 0 to column 3.
  const PixelRect area = PixelRect{0, 0, source.Width(), source.Height()}.Intersection(
      {right, down, source.Width() + right, source.Height() + down});
  if (area.Empty()) return shifted;
  for (int y = area.top; y < area.bottom; ++y) {
    std::copy_n(source.Row(y - down) + (area.left - right), area.Width(),
                shifted.Row(y) + area.left);
  }
  return shifted;
}

// What a layer hides completely must not show through it while the text fades.
void CutAwayHidden(Bitmap& below, const Bitmap& above) {
  if (below.Empty() || above.Empty()) return;
  const int width = below.Width();
  for (int y = 0; y < below.Height(); ++y) {
    // The top byte is the alpha. Under a partly transparent cover, as at the soft edge of a
    // letter, the pixel stays, or a gap would show there.
    std::transform(below.Row(y), below.Row(y) + width, above.Row(y), below.Row(y),
                   [](Pixel pixel, Pixel cover) { return cover >> 24 == 0xff ? 0 : pixel; });
  }
}

}  // namespace

Rect TextArtwork::Bounds() const {
  const Rect& ink = m_options.layout->Ink();
  if (ink.Empty()) return {};
  const Vec2 shadow = m_options.shadowOffset;
  // The shadow's reach is added on both sides whichever way it falls: an outline of 2 and an
  // offset of -3 give a margin of 5 left and right.
  const Vec2 margin{m_options.outlineWidth + std::abs(shadow.x),
                    m_options.outlineWidth + std::abs(shadow.y)};
  const float shrink = m_options.shrink;
  // Scales by the shrink and turns y around, since a layout's y grows downwards and that of the
  // result upwards.
  return Transform{{shrink, 0}, {0, -shrink}}.Bounds({ink.min - margin, ink.size + margin * 2});
}

std::vector<Bitmap> TextArtwork::Rasterise(Vec2 pixelsPerUnit, const PixelRect& area) const {
  // With the shrink in the scale, the outline and shadow shrink along with the letters, as they do
  // in Bounds.
  const Vec2 scale = pixelsPerUnit * m_options.shrink;
  const auto draw = [&](bool (*belongs)(const Run&), auto drawRun) {
    Bitmap layer;
    std::optional<Pen> pen;
    for (const Run& run : m_options.layout->Runs()) {
      // The pen, and with it the layer's pixels, is made only for the first run that belongs.
      if (belongs(run)) drawRun(pen ? *pen : pen.emplace(layer, scale, area), run);
    }
    // The pen draws into the layer's pixels, so it must be gone before the layer is handed on.
    pen.reset();
    return layer;
  };

  std::vector<Bitmap> layers(LayerCount);
  layers[Letters] =
      draw(IsPlainLetters, [](Pen& pen, const Run& run) { pen.DrawLetters(run, kWhite); });
  layers[OwnColors] = draw(HasOwnColors, [](Pen& pen, const Run& run) {
    run.span->picture ? pen.DrawPicture(run) : pen.DrawLetters(run, *run.span->color);
  });

  const bool hasShadow = m_options.shadowOffset != Vec2{};
  if (m_options.outlineWidth <= 0 && !hasShadow) return layers;
  Bitmap silhouette = draw(IsLetters, [this](Pen& pen, const Run& run) {
    pen.DrawLetters(run, kWhite, m_options.outlineWidth);
  });
  if (hasShadow && !silhouette.Empty()) {
    const Vec2 offset = m_options.shadowOffset * scale;
    // Rounded to whole pixels, as rows are copied. At a scale of 1.5 an offset of (2, -2) moves
    // the shadow 3 right and 3 down.
    layers[Shadow] = Shifted(silhouette, std::lround(offset.x), -std::lround(offset.y));
    // Needs the silhouette still whole, so it comes before the letters are cut out of it below.
    CutAwayHidden(layers[Shadow], silhouette);
  }
  if (m_options.outlineWidth > 0) {
    CutAwayHidden(silhouette, layers[Letters]);
    CutAwayHidden(silhouette, layers[OwnColors]);
    layers[Outline] = std::move(silhouette);
  }
  return layers;
}

}  // namespace engine
