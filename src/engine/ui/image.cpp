/*
 * Draws a sprite stretched, fitted, nine-sliced or partly filled. A full image without a running
 * effect goes to the painter whole; otherwise a fan in the unit square is cut into triangles,
 * which the effect may rewrite before they are drawn. PictureShareAt answers for the same picture
 * point by point, through the same DrawnArea and SlicesFor, but IsFilledAt repeats the shapes of
 * FilledPart in its own way, so the two must change together.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

// The pivot shares out the room left over: a 50 by 50 shape in 200 by 100 doubles to 100 by 100,
// and a pivot of 0.5 moves it 50 to the right.
Rect FitInside(const Rect& rect, Vec2 shape, Vec2 pivot) {
  const Vec2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
  return {rect.min + (rect.size - size) * pivot, size};
}

// One scale serves all four borders, so the tighter side decides: left and right of 20 each at
// scale 2 need 80, and in a width of 60 the scale drops to 1.5. Sides without borders are left
// out, as they would divide by zero.
Slices SlicesFor(const Insets& borders, float scale, Vec2 size) {
  const Vec2 both{borders.left + borders.right, borders.top + borders.bottom};
  if (both.x > 0) scale = std::min(scale, size.x / both.x);
  if (both.y > 0) scale = std::min(scale, size.y / both.y);
  return {
      borders,
      {borders.left * scale, borders.top * scale, borders.right * scale, borders.bottom * scale}};
}

std::vector<Vec2> Box(Vec2 min, Vec2 max) { return {min, {min.x, max.y}, max, {max.x, min.y}}; }

// The corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn, and those already passed join the fan. An
// amount of 0.5 gives the centre, the top, both right corners and the middle of the bottom edge.
std::vector<Vec2> Sector(float amount) {
  const Vec2 centre = anchor::Center;
  std::vector<Vec2> fan{centre, anchor::Top};
  float cornerAt = 0.125f;
  for (const Vec2 corner :
       {anchor::TopRight, anchor::BottomRight, anchor::BottomLeft, anchor::TopLeft}) {
    if (cornerAt < amount) fan.push_back(corner);
    cornerAt += 0.25f;
  }
  const Vec2 hand{std::sin(2 * kPi * amount), std::cos(2 * kPi * amount)};
  // Dividing by the longer part puts the end on the square's edge rather than on a circle: an
  // eighth of a turn lands on the corner itself.
  fan.push_back(centre + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y))));
  return fan;
}

// The part of the unit square that shows, as a fan of triangles around the first point.
std::vector<Vec2> FilledPart(Image::Fill fill, float amount) {
  if (amount >= 1) return Box({0, 0}, {1, 1});
  switch (fill) {
    case Image::Fill::FromLeft:
      return Box({0, 0}, {amount, 1});
    case Image::Fill::FromRight:
      return Box({1 - amount, 0}, {1, 1});
    case Image::Fill::FromBottom:
      return Box({0, 0}, {1, amount});
    case Image::Fill::FromTop:
      return Box({0, 1 - amount}, {1, 1});
    case Image::Fill::Clockwise:
      return Sector(amount);
  }
  return {};
}

// A fan of n points gives n - 2 triangles, so a box gives two and an empty fan none.
std::vector<Vertex> Triangulate(const std::vector<Vec2>& fan, const Rect& rect, Color color) {
  std::vector<Vertex> triangles;
  for (size_t i = 2; i < fan.size(); ++i) {
    for (const Vec2 uv : {fan[0], fan[i - 1], fan[i]}) {
      triangles.push_back({rect.min + rect.size * uv, uv, color});
    }
  }
  return triangles;
}

// From one end of a nine-sliced side to the share of the picture's side it is drawn from.
float SourceShare(float at, float length, float native, float sourceStart, float sourceEnd,
                  float drawnStart, float drawnEnd) {
  // With length 200, native 100, source borders of 10 and drawn ones of 20, 10 gives 0.05, 100
  // gives 0.5 and 190 gives 0.95.
  if (at < drawnStart) return at / drawnStart * sourceStart / native;
  if (length - at < drawnEnd) return 1 - (length - at) / drawnEnd * sourceEnd / native;
  const float middle = length - drawnStart - drawnEnd;
  // Shrunken borders can fill the whole side and leave no middle to divide by.
  const float along = middle > 0 ? (at - drawnStart) / middle : 0.5f;
  return (sourceStart + along * (native - sourceStart - sourceEnd)) / native;
}

}  // namespace

template <class T>
void Image::Change(T& field, T value) {
  if (field == value) return;
  field = std::move(value);
  MarkLooks();
}

void Image::SetSprite(Sprite sprite) { Change(m_sprite, std::move(sprite)); }
void Image::SetPreserveAspect(bool preserve) { Change(m_preserveAspect, preserve); }
void Image::SetFill(Fill fill) { Change(m_fill, fill); }
// The comparison also turns a NaN into 0, which a clamp alone might let through.
void Image::SetFillAmount(float amount) { Change(m_fillAmount, amount > 0 ? Clamp01(amount) : 0); }

void Image::SetSlices(Insets borders, float scale) {
  Change(m_borders, borders);
  Change(m_borderScale, scale);
}

void Image::SetNativeSize() {
  if (m_sprite) object().SetSize(m_sprite.NativeSize());
}

Rect Image::DrawnArea(const Rect& rect) const {
  const bool fits = m_preserveAspect && m_sprite && m_borders == Insets{};
  return fits ? FitInside(rect, m_sprite.NativeSize(), object().Pivot()) : rect;
}

// `share` is from the bottom left.
bool Image::IsFilledAt(Vec2 share) const {
  switch (m_fill) {
    case Fill::FromLeft:
      return share.x <= m_fillAmount;
    case Fill::FromRight:
      return share.x >= 1 - m_fillAmount;
    case Fill::FromBottom:
      return share.y <= m_fillAmount;
    case Fill::FromTop:
      return share.y >= 1 - m_fillAmount;
    case Fill::Clockwise:
      // With x first, the angle runs clockwise from the top, and the left half comes out negative:
      // the middle of the left edge is -0.25, so 0.75 of a turn.
      const float turn = std::atan2(share.x - 0.5f, share.y - 0.5f) / (2 * kPi);
      return (turn < 0 ? turn + 1 : turn) <= m_fillAmount;
  }
  return true;
}

std::optional<Vec2> Image::PictureShareAt(const Rect& rect, Vec2 point) const {
  const Rect area = DrawnArea(rect);
  // An empty area must be ruled out before the shares below divide by its size.
  if (m_fillAmount <= 0 || area.Empty() || !area.Contains(point)) return std::nullopt;
  const Vec2 at = point - area.min;
  if (!IsFilledAt({at.x / area.size.x, at.y / area.size.y})) return std::nullopt;
  const auto& [source, drawn] = SlicesFor(m_borders, m_borderScale, area.size);
  const Vec2 native = m_sprite ? m_sprite.NativeSize() : area.size;
  // The picture's rows run down, the object's y up.
  const float fromTop = area.size.y - at.y;
  return Vec2{
      SourceShare(at.x, area.size.x, native.x, source.left, source.right, drawn.left, drawn.right),
      SourceShare(fromTop, area.size.y, native.y, source.top, source.bottom, drawn.top,
                  drawn.bottom)};
}

void Image::Paint(Painter& painter, const Rect& rect) {
  if (m_fillAmount <= 0) return;
  const Rect area = DrawnArea(rect);
  const Slices slices = SlicesFor(m_borders, m_borderScale, area.size);
  const Ref<MeshEffect> effect = object().Get<MeshEffect>();
  const bool hasEffect = effect && effect->IsRunning();
  if (m_fillAmount >= 1 && !hasEffect) {
    return painter.DrawSprite(m_sprite, area, GetColor(), slices);
  }

  // An effect needs triangles to rewrite, so even a full image is cut up for it, into the two of a
  // box.
  std::vector<Vertex> triangles = Triangulate(FilledPart(m_fill, m_fillAmount), area, GetColor());
  if (hasEffect) effect->ModifyVertices(triangles);
  painter.DrawTriangles(m_sprite, area, triangles, slices);
}

}  // namespace engine
