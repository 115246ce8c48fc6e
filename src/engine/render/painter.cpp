/*
 * Turns graphics into device calls. Paint works out the transform, clip, opacity and bitmap scale
 * for one graphic, which then calls the Draw methods that read this state. Bitmaps come from the
 * cache; a missing one is made on the spot or, if costly, noted in MissingBitmaps, after which
 * m_device points to a device that draws nothing and the rest of the painting only notes. A second
 * Painter takes over through CarryOn, called before its first Paint, and must be given the same
 * graphics in the same order.
 */
#include "engine/render/painter.h"

#include <array>
#include <utility>

#include "engine/render/bitmap_cache.h"
#include "engine/render/decoded_pictures.h"
#include "engine/render/device.h"
#include "engine/render/missing_bitmaps.h"
#include "engine/render/sprite_data.h"
#include "engine/scene/screen.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kInvisibleAlpha = 0.5f / 255;
constexpr float kThinnest = 0.1f;
// Further out than this a float cannot tell pixels apart.
constexpr float kFarAway = 1e7f;
// How far a bitmap is enlarged in passing before one of twice the size is made.
constexpr float kMostEnlargement = 1.25f;
// Filtering softens what is turned; fine artwork makes up for that with more pixels.
constexpr float kTurnedOversampling = 1.5f;
// Artwork scales are held as whole numbers of 1/4096, which makes them usable as cache keys.
constexpr float kScaleSteps = 4096;

// The owner of the white bitmaps that plain rectangles are drawn with.
const std::shared_ptr<Sprite::Data> kPlain = std::make_shared<Sprite::Data>();
// What stands for a bitmap left to be made later.
const Bitmap kNothing;
// A bitmap that takes longer to make than painting the frame again would.
constexpr int kPixelsWorthLeaving = 128 * 128;

// Where a painting goes once it only notes what is missing.
class NoDevice : public Device {
 public:
  PixelRect Area() const override { return {}; }
  void BeginFrame() override {}
  void Present() override {}
  Bitmap ReadBack() override { return {}; }
  void Fill(const PixelRect&, Color) override {}
  void Copy(const Bitmap&, int, int, Color, const PixelRect&) override {}
  void DrawPolygon(const Bitmap&, std::span<const Vertex>, const PixelRect&) override {}
};
// Its address serves as a flag: IsOnlyNoting compares m_device with it.
NoDevice s_noDevice;

bool IsSameScale(Vec2 a, Vec2 b) {
  constexpr float kTolerance = 1e-4f;
  return std::abs(a.x - b.x) <= a.x * kTolerance && std::abs(a.y - b.y) <= a.y * kTolerance;
}

// What is mirrored or turned by half still counts as upright; a quarter turn does not, since it
// swaps the axes.
bool IsUpright(const Transform& transform) {
  constexpr float kTolerance = 1e-4f;
  return std::abs(transform.xAxis.y) <= std::abs(transform.xAxis.x) * kTolerance &&
         std::abs(transform.yAxis.x) <= std::abs(transform.yAxis.y) * kTolerance;
}

// The least `base` times a power of two that will do for `wanted`.
float NearbyStep(float wanted, float base) {
  // `wanted` must be above zero. With base 1, a wanted 1.2 gives 1.2 / 1.25 = 0.96 and so step 1,
  // enlarged in drawing, while 1.3 gives 1.04 and so step 2, reduced in drawing.
  return base * std::exp2(std::ceil(std::log2(wanted / (base * kMostEnlargement))));
}

// The device's y axis points down, yet ties must fall as they do on the screen.
Vec2 Snap(Vec2 point) { return {RoundToPixel(point.x), -RoundToPixel(-point.y)}; }

PixelRect ToPixelRect(const Rect& bounds) {
  const auto whole = [](float value) { return int(std::clamp(value, -kFarAway, kFarAway)); };
  const Vec2 min = Snap(bounds.min);
  const Vec2 max = Snap(bounds.Max());
  return {whole(min.x), whole(min.y), whole(max.x), whole(max.y)};
}

int BitmapSide(float length) {
  return static_cast<int>(std::clamp<float>(RoundToPixel(length), 1, Bitmap::kMaxSide));
}

// A drawn cap of zero stays zero, while a larger one gets at least one pixel: 0.2 units at 1 pixel
// per unit give 1.
Caps CapsOf(float sourceStart, float sourceEnd, float start, float end, float pixelsPerUnit) {
  return {static_cast<int>(sourceStart), static_cast<int>(sourceEnd),
          start > 0 ? BitmapSide(start * pixelsPerUnit) : 0,
          end > 0 ? BitmapSide(end * pixelsPerUnit) : 0};
}

// Maps the unit square, y down, onto a rectangle whose y axis points up.
Transform UnitSquareTo(const Rect& rect) {
  return {{rect.size.x, 0}, {0, -rect.size.y}, {rect.min.x, rect.Max().y}};
}

constexpr Rect kUnitSquare{{}, {1, 1}};

}  // namespace

// Screen y points up, so 0 lands on the viewport's bottom and the screen's height on its top. When
// `missing` is null, nothing is left for later and bitmaps are made on the spot.
Painter::Painter(Device& device, BitmapCache& cache, DecodedPictures& decoded,
                 const PixelRect& viewport, MissingBitmaps* missing)
    : m_device(&device),
      m_cache(cache),
      m_decoded(decoded),
      m_missing(missing),
      m_viewport(viewport),
      m_screenToDevice{{viewport.Width() / Screen::Size().x, 0},
                       {0, -viewport.Height() / Screen::Size().y},
                       Vec2(viewport.left, viewport.bottom)} {}

void Painter::Paint(Graphic& graphic, const DrawItem& item) {
  // Counted before anything can return, so that a graphic has the same number in both paintings
  // even if it shows nothing.
  if (m_graphicsSeen++ < m_alreadyPainted) return;
  m_toDevice = m_screenToDevice * item.toScreen;
  const Vec2 scale{m_toDevice.xAxis.Length(), m_toDevice.yAxis.Length()};
  const Vec2 paintedBefore = std::exchange(graphic.m_paintedScale, scale);
  m_graphic = {&graphic.m_paintedScale, paintedBefore};
  m_drewGraphic = false;
  if (IsOnlyNoting()) m_missing->NotePaintedScale(graphic.m_paintedScale, paintedBefore);
  const bool steady = IsSameScale(scale, paintedBefore);
  // The product is tested in the negative so that NaN is turned away too.
  if (item.opacity < kInvisibleAlpha || item.clip.Empty() || !(scale.x * scale.y > 0)) return;

  m_snap = m_screenToDevice.Direction(item.snap);
  m_clip = m_viewport.Intersection(ToPixelRect(m_screenToDevice.Bounds(item.clip)));
  m_opacity = item.opacity;
  m_pixelsPerUnit = scale;
  if (!steady) {
    // Most animations end at the canvas's own scale, so its bitmaps will be wanted anyway.
    const Vec2 atRest =
        Vec2{m_screenToDevice.xAxis.x, -m_screenToDevice.yAxis.y} * item.canvasScale;
    // At 0.6 of the resting scale bitmaps of half that scale are used, at 0.7 those of the resting
    // scale itself, and from beyond 1.25 those of twice the scale, which is the most. An animation
    // thus needs a few bitmaps instead of one for each frame.
    const float step = NearbyStep(std::max(scale.x / atRest.x, scale.y / atRest.y), 1);
    m_pixelsPerUnit = atRest * std::min(step, 2.0f);
  }
  const bool sharp = IsSameScale(scale, m_pixelsPerUnit);
  m_upright = IsUpright(m_toDevice);
  m_onWholePixels = m_upright && sharp;
  m_unsettled |= !sharp;
  if (!m_clip.Empty()) graphic.Paint(*this, item.rect);
}

bool Painter::CanShow(const Rect& rect) const {
  return !rect.Empty() && Overlaps(m_toDevice.Bounds(rect));
}

// A NaN side fails these comparisons and is not drawn. The extra pixel round the clip allows for
// snapping and for smoothed edges, which reach past the bounds.
bool Painter::Overlaps(const Rect& deviceBounds) const {
  const Vec2 min = deviceBounds.min;
  const Vec2 max = deviceBounds.Max();
  const auto isSensible = [](float side) { return side > kThinnest && side < kFarAway; };
  return isSensible(deviceBounds.size.x) && isSensible(deviceBounds.size.y) &&
         min.x < m_clip.right + 1 && min.y < m_clip.bottom + 1 && max.x > m_clip.left - 1 &&
         max.y > m_clip.top - 1;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color,
                         const Slices& slices) {
  color = Faded(color);
  // WaitsItsTurn comes last because it can use up the painting's one turn for a download, which a
  // sprite that cannot be seen must not take.
  if (!(color.a >= kInvisibleAlpha) || !CanShow(rect) || WaitsItsTurn(sprite)) return;
  // An upright plain rectangle needs no bitmap and goes to Fill; a turned one is drawn from a
  // white bitmap, whose filtering smooths its edges.
  if (sprite || !m_upright) return Draw(Place(sprite, rect, slices), color);

  const PixelRect area = m_clip.Intersection(ToPixelRect(FrameOf(rect, true).Bounds(kUnitSquare)));
  if (area.Empty()) return;
  m_drewGraphic = true;
  m_device->Fill(area, color);
}

void Painter::DrawTriangles(const Sprite& sprite, const Rect& rect,
                            std::span<const Vertex> triangles, const Slices& slices) {
  if (!CanShow(rect) || WaitsItsTurn(sprite)) return;
  const Placed placed = Place(sprite, rect, slices);
  // Going by way of the unit square makes the triangles follow the frame where it was snapped to
  // pixels. In uv, y points up while bitmap rows run down: in a bitmap 10 high, a uv y of 1 is row
  // 0 and 0.2 is row 8.
  const Transform toDevice = placed.frame * UnitSquareTo(rect).Inverse();
  const auto onDevice = [&](const Vertex& vertex) {
    const Vec2 uv{vertex.uv.x * placed.bitmap.Width(), (1 - vertex.uv.y) * placed.bitmap.Height()};
    return Vertex{toDevice.Point(vertex.position), uv, Faded(vertex.color)};
  };
  for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
    const std::array corners{onDevice(triangles[0]), onDevice(triangles[1]),
                             onDevice(triangles[2])};
    m_drewGraphic = true;
    m_device->DrawPolygon(placed.bitmap, corners, m_clip);
  }
}

void Painter::DrawParticle(const Sprite& sprite, const Rect& rect, Color color, float degrees) {
  color = Faded(color);
  // The rectangle is centred on the origin before it is turned, so that the particle turns about
  // its own middle.
  const Transform frame = m_toDevice * Transform::From(rect.Center(), {.z = degrees}, {1, 1}) *
                          UnitSquareTo({rect.size * -0.5f, rect.size});
  if (!(color.a >= kInvisibleAlpha) || rect.Empty() || !Overlaps(frame.Bounds(kUnitSquare))) return;
  // Powers of two let particles of many sizes share bitmaps: sides above 40 and up to 80 pixels
  // use 64.
  const Vec2 size{NearbyStep(frame.xAxis.Length(), 1), NearbyStep(frame.yAxis.Length(), 1)};
  Draw({Scaled(sprite, size), frame}, color);
}

void Painter::DrawArtwork(const std::shared_ptr<const Artwork>& artwork, Vec2 origin,
                          std::span<const Color> layerTints) {
  const Rect bounds = artwork->Bounds();
  if (!CanShow({bounds.min + origin, bounds.size})) return;

  const Vec2 wanted = m_pixelsPerUnit * (m_upright ? 1 : kTurnedOversampling);
  const float longest = std::max(bounds.size.x * wanted.x, bounds.size.y * wanted.y);
  // A margin on every side allows for what the artwork itself rounds to pixels.
  constexpr int kMargin = 2;
  // Keeps the longest side within Bitmap::kMaxSide with room for the margins; the frame then
  // enlarges the reduced bitmap again.
  const float reduction = std::min(1.0f, (Bitmap::kMaxSide - 4 * kMargin) / longest);
  // Adding 1 keeps the scale above zero, for it is divided by below. A wanted 1.5 becomes 6145
  // steps, or about 1.50024. The scale is worked out from the steps, so equal cache keys mean
  // equal scales.
  const BitmapCache::Variant steps{int(std::min(wanted.x * reduction * kScaleSteps, kFarAway)) + 1,
                                   int(std::min(wanted.y * reduction * kScaleSteps, kFarAway)) + 1};
  const Vec2 scale = Vec2(steps.width, steps.height) / kScaleSteps;
  const PixelRect tight = ToPixelRect(Transform{{scale.x, 0}, {0, -scale.y}}.Bounds(bounds));
  const PixelRect area{tight.left - kMargin, tight.top - kMargin, tight.right + kMargin,
                       tight.bottom + kMargin};

  Transform fromPixels = m_toDevice * Transform{{1 / scale.x, 0}, {0, -1 / scale.y}, origin};
  if (m_onWholePixels && reduction == 1) {
    // Rounding to steps leaves the axes just off 1. Making them exactly 1, or -1 when mirrored,
    // lets Draw pass an unmirrored layer to Copy.
    fromPixels = {{std::copysign(1.0f, fromPixels.xAxis.x), 0},
                  {0, std::copysign(1.0f, fromPixels.yAxis.y)},
                  Snap(fromPixels.origin + m_snap)};
  }
  const Transform frame = fromPixels * Transform{Vec2(area.Width(), 0), Vec2(0, area.Height()),
                                                 Vec2(area.left, area.top)};

  const BitmapCache::Layers* known = m_cache.Find(artwork, steps);
  if (!known && LeftForLater(artwork, steps, scale, area)) return;
  const auto& layers =
      known ? *known : m_cache.Put(artwork, steps, artwork->Rasterise(scale, area));
  for (size_t i = 0; i < layers.size(); ++i) {
    // The caller must give at least as many tints as the artwork has layers.
    const Color tint = Faded(layerTints[i]);
    if (!layers[i].Empty() && tint.a >= kInvisibleAlpha) Draw({layers[i], frame}, tint);
  }
}

Transform Painter::FrameOf(const Rect& rect, bool onWholePixels) const {
  const Transform frame = m_toDevice * UnitSquareTo(rect);
  if (!onWholePixels) return frame;

  // Both corners are snapped, not the size, so that neighbours with a common edge meet: edges at
  // 10.4 and 20.6 become 10 and 21.
  const Vec2 start = Snap(frame.origin + m_snap);
  const Vec2 size = Snap(frame.Point({1, 1}) + m_snap) - start;
  // A hairline stays visible.
  return {{size.x != 0 ? size.x : 1, 0}, {0, size.y != 0 ? size.y : 1}, start};
}

// One picture still waiting to be decoded gets through in a painting; later ones are skipped and
// set m_unsettled. A picture whose full drawing is kept passes without using the turn.
bool Painter::WaitsItsTurn(const Sprite& sprite) {
  if (!sprite || !sprite.data()->WaitsToBeDecoded()) return false;
  if (m_decoded.Has(sprite, DecodedPictures::Drawing::Full)) return false;
  if (!std::exchange(m_decodedADownload, true)) return false;
  m_unsettled = true;
  return true;
}

Painter::Placed Painter::Place(const Sprite& sprite, const Rect& rect, const Slices& slices) {
  const Transform frame = FrameOf(rect, m_onWholePixels);
  const Vec2 size = m_onWholePixels ? frame.Bounds(kUnitSquare).size : rect.size * m_pixelsPerUnit;
  // A bitmap's side stops at kMaxSide, so the caps must shrink with it: where half the wanted
  // scale is all that fits, the caps are made at half as well.
  const Vec2 scale{std::min(m_pixelsPerUnit.x, Bitmap::kMaxSide / rect.size.x),
                   std::min(m_pixelsPerUnit.y, Bitmap::kMaxSide / rect.size.y)};
  const auto& [source, drawn] = slices;
  return {Scaled(sprite, size, CapsOf(source.left, source.right, drawn.left, drawn.right, scale.x),
                 CapsOf(source.top, source.bottom, drawn.top, drawn.bottom, scale.y)),
          frame};
}

const Bitmap& Painter::Scaled(const Sprite& sprite, Vec2 size, Caps across, Caps down) {
  const int width = BitmapSide(size.x);
  const int height = BitmapSide(size.y);
  const BitmapCache::Variant variant{width, height, across, down};
  const std::shared_ptr<const void> owner = sprite ? sprite.data() : kPlain;
  if (const BitmapCache::Layers* known = m_cache.Find(owner, variant)) return known->front();
  // The placeholder is not seen, since LeftForLater has switched the device by the time it is
  // returned.
  if (LeftForLater(sprite, variant)) return kNothing;

  BitmapCache::Layers layers;
  if (!sprite) {
    layers.emplace_back(width, height, ToPixel(kWhite));
  } else {
    const DecodedPictures::Source source = m_decoded.SourceFor(sprite, width, height, across, down);
    layers.push_back(Resample(*source.bitmap, width, height, source.across, source.down));
  }
  return m_cache.Put(owner, variant, std::move(layers)).front();
}

bool Painter::IsOnlyNoting() const { return m_device == &s_noDevice; }

bool Painter::WorthLeaving(int width, int height) const {
  // Once the rest of the frame is to be painted again, everything can be made side by side.
  return IsOnlyNoting() || width * height >= kPixelsWorthLeaving;
}

bool Painter::CanLeaveForLater() const {
  // The painting again starts with a graphic, so none may be drawn in part.
  return m_missing && (IsOnlyNoting() || !m_drewGraphic);
}

void Painter::OnlyNoteFromHere() {
  if (IsOnlyNoting()) return;
  // The count already includes the graphic being painted. If five are done and the sixth lacks a
  // bitmap, it stands at 6, and the second painting skips 5.
  m_firstLeftForLater = m_graphicsSeen - 1;
  // Paint noted nothing for this graphic, as the device was still the real one when it began.
  m_missing->NotePaintedScale(*m_graphic.first, m_graphic.second);
  m_device = &s_noDevice;
}

// The turn for a download is carried over too, so that both paintings together have one.
void Painter::CarryOn(const Painter& first) {
  m_alreadyPainted = first.m_firstLeftForLater;
  m_decodedADownload = first.m_decodedADownload;
  m_unsettled = first.m_unsettled;
}

bool Painter::LeftForLater(const Sprite& sprite, const BitmapCache::Variant& variant) {
  // A download is decoded one a frame, in its turn.
  if (!CanLeaveForLater() || !sprite || sprite.data()->WaitsToBeDecoded()) return false;
  const DecodedPictures::Drawing drawing = DecodedPictures::DrawingFor(
      sprite, variant.width, variant.height, variant.across, variant.down);
  const std::optional<DecodedPictures::Drawing> decode = DecodedPictures::ToDecode(sprite, drawing);
  // A picture that must be decoded is left whatever its size; one whose drawing is at hand has to
  // be large enough, unless the painting only notes already.
  if (!(decode && !m_decoded.Has(sprite, *decode)) &&
      !WorthLeaving(variant.width, variant.height)) {
    return false;
  }
  OnlyNoteFromHere();
  m_missing->AddPicture(sprite, variant);
  return true;
}

bool Painter::LeftForLater(const std::shared_ptr<const Artwork>& artwork,
                           const BitmapCache::Variant& steps, Vec2 scale, const PixelRect& area) {
  // MissingBitmaps rasterises on worker threads, so artwork that cannot be rasterised on any
  // thread is made here.
  if (!CanLeaveForLater() || !artwork->RasterisesOnAnyThread() ||
      !WorthLeaving(area.Width(), area.Height())) {
    return false;
  }
  OnlyNoteFromHere();
  m_missing->AddArtwork(artwork, steps, scale, area);
  return true;
}

void Painter::Draw(const Placed& placed, Color color) {
  const auto& [bitmap, frame] = placed;
  m_drewGraphic = true;
  const Vec2 size(bitmap.Width(), bitmap.Height());
  // Exact equality means one bitmap pixel to one device pixel, unmirrored and from a whole
  // position; anything else has to be filtered.
  if (frame == Transform{{size.x, 0}, {0, size.y}, Snap(frame.origin)}) {
    return m_device->Copy(bitmap, int(frame.origin.x), int(frame.origin.y), color, m_clip);
  }
  // Reaching half a pixel into the bitmap's transparent frame is what smooths the edges.
  const auto corner = [&](float x, float y) {
    // Position and uv are extended alike, so the picture keeps its size: in a bitmap 10 wide, x
    // runs from -0.5 to 10.5 and the place in the frame from -0.05 to 1.05.
    return Vertex{frame.Point({x / size.x, y / size.y}), {x, y}, color};
  };
  const Vec2 end = size + Vec2{0.5f, 0.5f};
  const std::array corners{corner(-0.5f, -0.5f), corner(end.x, -0.5f), corner(end.x, end.y),
                           corner(-0.5f, end.y)};
  m_device->DrawPolygon(bitmap, corners, m_clip);
}

}  // namespace engine
