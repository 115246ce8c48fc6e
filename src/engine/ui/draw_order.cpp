/*
 * Flattens the scene into one list from bottom to top. Walk goes down the active tree, parents
 * before children, and hands each object its parent's DrawItem, from which it derives its own
 * place, opacity and clip. The item is filed under the nearest canvas, the object's own included;
 * outside a canvas it is only passed on. Once the walk is over, the canvases are sorted and their
 * lists joined.
 */
#include "engine/ui/draw_order.h"

#include <deque>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

struct CanvasItems {
  std::pair<SortingLayer, int> rank;
  std::vector<DrawItem> items;
};

// Comparing types is many times cheaper than a dynamic_cast, and this runs for every component.
const Canvas* CanvasOf(const Object& object) {
  for (const auto& owned : object.Components()) {
    const Component& component = *owned;
    // An exact type match is enough because Canvas is final.
    if (&typeid(component) == &typeid(Canvas) && component.IsAlive() && component.IsEnabled()) {
      return static_cast<const Canvas*>(&component);
    }
  }
  return nullptr;
}

class Walk {
 public:
  explicit Walk(Vec2 pixelSize) : m_pixelSize(pixelSize) {}

  std::vector<DrawItem> Run() {
    const Object::Placement root = Scene::Root().Placed();
    VisitChildren(Scene::Root(),
                  {.rect = root.rect, .toScreen = Screen::FromWorld() * root.toWorld}, nullptr);

    // Stable, so canvases of equal rank stay in the order of the walk, which is that of the
    // hierarchy.
    std::ranges::stable_sort(m_canvases, {}, &CanvasItems::rank);
    std::vector<DrawItem> items;
    items.reserve(m_count);
    for (const CanvasItems& canvas : m_canvases) {
      items.insert(items.end(), canvas.items.begin(), canvas.items.end());
    }
    return items;
  }

 private:
  void VisitChildren(const Object& object, const DrawItem& item, CanvasItems* canvas) {
    object.ForEachActiveChild([&](Object& child) {
      if (child.IsAlive()) Visit(child, item, canvas);
    });
  }

  void Visit(Object& object, const DrawItem& parent, CanvasItems* canvas) {
    const auto [rect, toScreen] = object.PlacedIn({parent.rect, parent.toScreen});
    // `canvas` is still the parent's here: an outermost canvas measures its own scale, and its
    // descendants inherit it.
    DrawItem item{.object = &object,
                  .rect = rect,
                  .toScreen = toScreen,
                  .clip = parent.clip,
                  .opacity = parent.opacity * object.Opacity(),
                  .ignoresTouches = parent.ignoresTouches || object.IgnoresTouches(),
                  .canvasScale = canvas ? parent.canvasScale : toScreen.yAxis.Length()};
    Rect bounds = toScreen.Bounds(rect);
    item.snap = SnapOf(object, bounds.min, parent.snap);
    bounds.min += item.snap;
    if (const Canvas* own = CanvasOf(object)) {
      canvas = &m_canvases.emplace_back(CanvasItems{{own->Layer(), own->Order()}});
      item.clip = m_screen;
    }
    if (canvas) {
      canvas->items.push_back(item);
      ++m_count;
    }
    // After the push, so the clip cuts the children but not the object itself.
    if (object.ClipsChildren()) item.clip = item.clip.Intersection(bounds);
    VisitChildren(object, item, canvas);
  }

  // A stretched object keeps its parent's shift, so that edges they share stay shared.
  Vec2 SnapOf(const Object& object, Vec2 corner, Vec2 inherited) const {
    const auto along = [&](float Vec2::*axis) {
      if (object.AnchorMin().*axis != object.AnchorMax().*axis) return inherited.*axis;
      const float pixel = m_pixelSize.*axis;
      // The result already holds the inherited shift: with pixel 1, corner 10.3 and inherited 0.4,
      // 10.7 rounds to 11 and the snap is 0.7.
      return RoundToPixel((corner.*axis + inherited.*axis) / pixel) * pixel - corner.*axis;
    };
    return {along(&Vec2::x), along(&Vec2::y)};
  }

  const Vec2 m_pixelSize;
  const Rect m_screen{{}, Screen::Size()};
  // A deque, since the walk holds pointers to canvases while nested ones are added; a growing
  // vector would move them.
  std::deque<CanvasItems> m_canvases;
  size_t m_count = 0;
};

}  // namespace

bool DrawItem::Covers(Vec2 screenPoint) const {
  // A flattened object has no inverse, and its bounds are what rules it out.
  return clip.Contains(screenPoint) && toScreen.Bounds(rect).Contains(screenPoint) &&
         rect.Contains(toScreen.Inverse().Point(screenPoint));
}

std::vector<DrawItem> DrawOrder(Vec2 pixelSize) { return Walk(pixelSize).Run(); }

}  // namespace engine
