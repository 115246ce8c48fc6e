/*
 * Works out where objects lie from anchors, pivot, size delta, rotation and scale. No result is
 * stored: sizes and placements are computed through the chain of parents at each call, so a change
 * to a parent shows at once. The setters for sizes, positions, rotation and scale in the parent's
 * space or the world turn their value into those stored fields, and Change reports what really
 * changed.
 */
#include "engine/scene/changes.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

// The local scale that gives `world` under `parent`; a flattened parent leaves it as it was.
float ScaleUnder(float parent, float world, float previous) {
  // For example, a world scale of 2 under a parent of 4 gives 0.5. A parent scale of 0 would
  // divide by zero.
  if (parent == 0) return previous;
  const float scale = world / parent;
  // Keeping the old value when the difference is mere rounding lets Change see no change and mark
  // nothing.
  return Approximately(scale, previous) ? previous : scale;
}

}  // namespace

template <class T>
void Object::Change(T& field, const T& value, void (*mark)()) {
  // The value is stored in any case. An inactive object needs no mark, because PropagateActive
  // marks the layout when it becomes active.
  if (std::exchange(field, value) != value && m_activeInHierarchy) mark();
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
  Change(m_anchorMin, min, Changes::MarkLayout);
  Change(m_anchorMax, max, Changes::MarkLayout);
}

void Object::SetPivot(Vec2 pivot) { Change(m_pivot, pivot, Changes::MarkLayout); }
void Object::SetSizeDelta(Vec2 delta) { Change(m_sizeDelta, delta, Changes::MarkLayout); }
void Object::SetRotation(Angles rotation) { Change(m_rotation, rotation, Changes::MarkLooks); }
void Object::SetScale(Vec2 scale) { Change(m_scale, scale, Changes::MarkLooks); }
void Object::SetOpacity(float opacity) { Change(m_opacity, opacity, Changes::MarkLooks); }
void Object::SetClipsChildren(bool clips) { Change(m_clipsChildren, clips, Changes::MarkLooks); }

void Object::SetAnchoredPosition(Vec2 position) {
  Change(m_anchoredPosition, position, Changes::MarkLooks);
}

Vec2 Object::SizeIn(Vec2 parentSize) const {
  // In a parent 400 wide, anchors at 0.25 and 0.75 with a delta of 20 give 200 + 20 = 220.
  return parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

Vec2 Object::PositionIn(const Rect& parentRect) const {
  const Vec2 anchorPoint = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
  return parentRect.min + parentRect.size * anchorPoint + m_anchoredPosition;
}

// SizeIn solved for the delta. Between spread anchors the size still follows the parent later on.
void Object::SetSize(Vec2 size) { SetSizeDelta(size - ParentSize() * (m_anchorMax - m_anchorMin)); }

Insets Object::Margins() const {
  const Vec2 low = m_anchoredPosition - m_sizeDelta * m_pivot;
  const Vec2 high = low + m_sizeDelta;
  // Right and top count inwards, hence the minus signs. With position 5, delta -30 and pivot 0.5,
  // low is 5 + 15 = 20 and high is -10, so left is 20 and right is 10.
  return {.left = low.x, .top = -high.y, .right = -high.x, .bottom = low.y};
}

void Object::SetMargins(Insets margins) {
  const Vec2 low{margins.left, margins.bottom};
  SetSizeDelta(-low - Vec2{margins.right, margins.top});
  // Reads the size delta set just above, so the order matters.
  SetAnchoredPosition(low + m_sizeDelta * m_pivot);
}

void Object::Stretch(Insets margins) {
  SetAnchors(anchor::BottomLeft, anchor::TopRight);
  SetMargins(margins);
}

void Object::SetLocalPosition(Vec2 position) {
  // The position moves one to one with the anchored position, so adding the difference is enough,
  // whatever the anchors are.
  SetAnchoredPosition(m_anchoredPosition + (position - LocalPosition()));
}

void Object::SetWorldPosition(Vec2 position) {
  SetLocalPosition(m_parent ? m_parent->WorldToLocal(position) : position);
}

// Adding angles is exact for turns about one axis, which is all that nested objects do here.
Angles Object::WorldRotation() const {
  return m_parent ? m_parent->WorldRotation() + m_rotation : m_rotation;
}

void Object::SetWorldRotation(Angles rotation) {
  SetRotation(m_parent ? rotation - m_parent->WorldRotation() : rotation);
}

Vec2 Object::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }

Object::Placement Object::PlacedIn(const Placement& parent) const {
  // Scale goes into the transform alone; the rectangle keeps its unscaled size, and children take
  // their size from that.
  return {RectOf(SizeIn(parent.rect.size)),
          parent.toWorld * Transform::From(PositionIn(parent.rect), m_rotation, m_scale)};
}

Object::Placement Object::Placed() const {
  return PlacedIn(m_parent ? m_parent->Placed() : Placement{});
}

Rect Object::ScreenRect() const {
  const Placement placement = Placed();
  return (Screen::FromWorld() * placement.toWorld).Bounds(placement.rect);
}

void Object::MoveKeepingWorld(Object& parent) {
  // All of this must be read before MoveTo, while m_parent is still the old parent.
  const Placement placement = Placed();
  const Angles rotation = WorldRotation();
  const Vec2 scale = WorldScale();
  const Vec2 parentScale = parent.WorldScale();

  MoveTo(parent);
  SetSize(placement.rect.size);
  // The origin is the pivot's place, and rotation and scale act around the pivot, so setting them
  // afterwards doesn't shift it.
  SetWorldPosition(placement.toWorld.origin);
  SetWorldRotation(rotation);
  SetScale({ScaleUnder(parentScale.x, scale.x, m_scale.x),
            ScaleUnder(parentScale.y, scale.y, m_scale.y)});
}

}  // namespace engine
