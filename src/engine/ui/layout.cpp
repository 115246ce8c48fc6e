/*
 * Places and sizes the children of layout groups and fits objects to their text.
 * ArrangeChangedLayouts compares the layout change counter with the value kept from its last run
 * and, if they differ, calls ArrangeNow on the scene root. That collects the enabled elements and
 * repeats their Arrange until a pass leaves the counter alone or the pass limit is reached.
 * SetLength and Place skip differences below the tolerance, which lets a pass end without a
 * change.
 */
#include "engine/ui/layout.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/changes.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using Coordinate = float Vec2::*;

// An outer group may resize what an inner one has measured, which takes another pass.
constexpr int kMaxPasses = 4;
// Rounding must not count as a change, or a layout would never settle.
constexpr float kTolerance = 0.01f;

PerRun<uint64_t> s_arrangedAt;

std::vector<Object*> ActiveChildren(const Object& parent) {
  std::vector<Object*> children = parent.Children();
  std::erase_if(children, [](const Object* child) { return !child->IsActive(); });
  return children;
}

void SetLength(Object& object, Coordinate axis, float length) {
  // Anchors may supply part of the size, so only the difference goes into the delta: an object 100
  // long with a delta of 20, asked to be 130, gets a delta of 50.
  const float growth = length - object.Size().*axis;
  if (std::abs(growth) < kTolerance) return;
  Vec2 delta = object.SizeDelta();
  delta.*axis += growth;
  object.SetSizeDelta(delta);
}

// By its lower left corner, whatever its anchors and pivot.
void Place(Object& child, Vec2 corner) {
  // A child whose rectangle starts at (-50, -20) from its own origin needs position (60, 30) to
  // have its corner at (10, 10).
  const Vec2 position = corner - child.LocalRect().min;
  if (Distance(position, child.LocalPosition()) >= kTolerance) child.SetLocalPosition(position);
}

Vec2 SizeOf(const Insets& padding) {
  return {padding.left + padding.right, padding.top + padding.bottom};
}

Rect RoomIn(const Object& object, const Insets& padding) {
  const Rect rect = object.LocalRect();
  return {rect.min + Vec2{padding.left, padding.bottom}, rect.size - SizeOf(padding)};
}

// Three cells of 10 with spacing 2 take 3 * 12 - 2 = 34; no cells take 0, not a negative spacing.
float LineLength(int cells, float cell, float spacing) {
  return cells > 0 ? cells * (cell + spacing) - spacing : 0;
}

// Children come before their parent's own elements, so an outer group measures sizes already set
// in the same pass. An inactive child is skipped with everything below it.
void CollectInnerFirst(const Object& object, std::vector<Ref<LayoutElement>>& elements) {
  for (const Object* child : ActiveChildren(object)) CollectInnerFirst(*child, elements);
  for (const auto& component : object.Components()) {
    auto* element = dynamic_cast<LayoutElement*>(component.get());
    if (element && element->IsEnabled()) elements.push_back(element);
  }
}

}  // namespace

void LinearLayout::Arrange() {
  const bool horizontal = m_options.direction == Direction::Horizontal;
  const Coordinate axis = horizontal ? &Vec2::x : &Vec2::y;
  std::vector<Object*> children = ActiveChildren(object());
  // A column reads from the top, against its axis.
  if (!horizontal) std::ranges::reverse(children);

  // Starts one spacing short because the loop adds one per child: 30 and 50 with spacing 10 give
  // -10 + 40 + 60 = 90.
  float length = children.empty() ? 0 : -m_options.spacing;
  for (const Object* child : children) length += child->Size().*axis + m_options.spacing;
  if (m_options.fitToContent) SetLength(object(), axis, length + SizeOf(m_options.padding).*axis);

  // Read after SetLength, so a fitted object gives its new room.
  const Rect room = RoomIn(object(), m_options.padding);
  // A line of 90 in a room of 200 with alignment 0.5 starts 55 in. A line longer than the room
  // makes this negative and sticks out by the same shares.
  float next = room.min.*axis + (room.size.*axis - length) * m_options.alignment.*axis;
  for (Object* child : children) {
    Vec2 corner = room.min + (room.size - child->Size()) * m_options.alignment;
    corner.*axis = next;
    Place(*child, corner);
    next += child->Size().*axis + m_options.spacing;
  }
}

void GridLayout::Arrange() {
  const std::vector<Object*> children = ActiveChildren(object());
  const int count = static_cast<int>(children.size());
  const int columns = std::max(m_options.columns, 1);
  const Vec2 cell = m_options.cellSize;
  // Seven children in three columns need (7 + 2) / 3 = 3 rows. Two children make a block only two
  // cells wide, so they are still centred.
  const Vec2 block{LineLength(std::min(columns, count), cell.x, m_options.spacing.x),
                   LineLength((count + columns - 1) / columns, cell.y, m_options.spacing.y)};
  if (m_options.fitToContent) SetLength(object(), &Vec2::y, block.y + SizeOf(m_options.padding).y);

  const Vec2 topLeft = RoomIn(object(), m_options.padding).Center() + block * Vec2{-0.5f, 0.5f};
  const Vec2 step = cell + m_options.spacing;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    SetLength(*children[i], &Vec2::x, cell.x);
    SetLength(*children[i], &Vec2::y, cell.y);
    // Place takes the lower left corner, hence one more cell height down. With three columns,
    // index 4 lands in row 1, column 1.
    Place(*children[i], topLeft + Vec2{step.x * (i % columns), -step.y * row - cell.y});
  }
}

void TextFitter::Arrange() {
  const Ref<Text> text = object().Get<Text>();
  if (!text) return;
  const float length = m_axis == Axis::Width ? text->PreferredWidth() : text->PreferredHeight();
  SetLength(object(), m_axis == Axis::Width ? &Vec2::x : &Vec2::y,
            m_limit > 0 ? std::min(length, m_limit) : length);
}

void ArrangeNow(Object& root) {
  std::vector<Ref<LayoutElement>> elements;
  CollectInnerFirst(root, elements);
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const uint64_t before = Changes::Layout();
    for (const Ref<LayoutElement>& element : elements) {
      if (element) CatchAndLog([&] { element->Arrange(); });
    }
    if (Changes::Layout() == before) return;
  }
}

void ArrangeChangedLayouts() {
  // The counter is stored after arranging, so the changes made by arranging do not start another
  // run.
  if (*s_arrangedAt == Changes::Layout()) return;
  ArrangeNow(Scene::Root());
  *s_arrangedAt = Changes::Layout();
}

}  // namespace engine
