/*
 * Takes a snapshot of what is drawn, gives each active object a label unique among its siblings,
 * and finds points where a touch would arrive. The constructor fills the items, the touchable ones
 * among them and the labels, and the other methods only read these. The items run from bottom to
 * top, and the search for matches, the hit tests and the question of what covers what all rest on
 * that order. Reachability is tried out with the input system's own hit test rather than derived
 * from the hierarchy.
 */
#include "drive/scene_view.h"

#include <ranges>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"

namespace drive {

using engine::DrawItem, engine::Object, engine::Rect, engine::Vec2;

namespace {

// No finger hits a narrower gap.
constexpr float kNarrowestStrip = 1;

// The reserved characters have a meaning in a target: "/" parts names, "[" opens an index, ","
// parts coordinates and "%" starts an escape. "Daily Deal" becomes "Daily%20Deal".
std::string Escape(std::string_view name) {
  constexpr std::string_view kReserved = "/[%,";
  std::string escaped;
  // Unsigned, so that the bytes of UTF-8 letters count as above the space and stay as they are.
  for (const unsigned char byte : name) {
    const bool plain = byte > ' ' && kReserved.find(byte) == kReserved.npos;
    escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

Rect UnclippedArea(const DrawItem& item) {
  return item.toScreen.Bounds(item.rect).Intersection(item.clip);
}

// Where the edges of the items cut one side of `area`, its own ends included.
std::vector<float> Cuts(const Rect& area, const std::vector<DrawItem>& items, float Vec2::*axis) {
  std::vector<float> cuts{area.min.*axis, area.Max().*axis};
  for (const DrawItem& item : items) {
    const Rect part = UnclippedArea(item).Intersection(area);
    cuts.insert(cuts.end(), {part.min.*axis, part.Max().*axis});
  }
  std::ranges::sort(cuts);
  const auto isClose = [](float a, float b) { return b - a < kNarrowestStrip; };
  // Of edges closer than a strip the first stays: 0, 40, 40.3, 100 become 0, 40, 100. An area
  // narrower than a strip keeps a single cut and so yields no pieces.
  cuts.erase(std::unique(cuts.begin(), cuts.end(), isClose), cuts.end());
  return cuts;
}

// The pieces into which the edges of the items cut `area`, the largest first.
std::vector<Rect> Pieces(const Rect& area, const std::vector<DrawItem>& items) {
  // No edge runs through a piece, apart from those dropped as too close, so its centre can speak
  // for all of it. Cuts at x 0, 40, 100 and y 0, 50 give a piece of 60x50 and then one of 40x50.
  const std::vector<float> xs = Cuts(area, items, &Vec2::x);
  const std::vector<float> ys = Cuts(area, items, &Vec2::y);
  std::vector<Rect> pieces;
  for (size_t x = 1; x < xs.size(); ++x) {
    for (size_t y = 1; y < ys.size(); ++y) {
      pieces.push_back({{xs[x - 1], ys[y - 1]}, {xs[x] - xs[x - 1], ys[y] - ys[y - 1]}});
    }
  }
  // Stable, so that pieces of equal size keep their order and the same scene gives the same point.
  std::ranges::stable_sort(pieces, std::greater{},
                           [](const Rect& piece) { return piece.size.x * piece.size.y; });
  return pieces;
}

}  // namespace

SceneView::SceneView() : m_items(engine::DrawOrder()) {
  // Copied in draw order, which the hit tests and the reversed walk in ReachablePoint depend on.
  std::ranges::copy_if(m_items, std::back_inserter(m_touchable), [](const DrawItem& item) {
    return item.object->TakesTouches() && !item.ignoresTouches;
  });
  LabelChildren(engine::Scene::Root());
}

void SceneView::LabelChildren(const Object& parent) {
  std::unordered_map<std::string_view, int> namesakes;
  parent.ForEachActiveChild([&](const Object& child) {
    // Counted per parent. Three children named "cell" become "cell", "cell[1]" and "cell[2]", and
    // a first child without a name becomes "[0]". A "[" within a name is escaped, so it cannot
    // pass for an index.
    const int earlier = namesakes[child.Name()]++;
    const bool needsIndex = earlier > 0 || child.Name().empty();
    m_labels[&child] = Escape(child.Name()) + (needsIndex ? fmt::format("[{}]", earlier) : "");
    LabelChildren(child);
  });
}

bool SceneView::IsVisible(const DrawItem& item) {
  // An object without a size of its own may still hold others.
  const Rect area = UnclippedArea(item);
  return item.opacity > 0 && area.size.x >= 0 && area.size.y >= 0;
}

// Ends below the root, which has no label. The object must have been active when the view was
// made; for others at() throws.
std::string SceneView::PathOf(const Object& object) const {
  const Object& parent = *object.Parent();
  return parent.Parent() ? PathOf(parent) + "/" + m_labels.at(&object) : m_labels.at(&object);
}

// The last name must be the object's own. The others are looked for upwards, and ancestors that
// fit none are passed over: "Menu/Play" fits Canvas/Menu/Row/Play.
bool SceneView::Matches(const Object& object, const std::vector<std::string>& names) const {
  const auto isCalled = [this](const Object& candidate, const std::string& name) {
    // The plain name fits all namesakes, the label only one among its siblings.
    return candidate.Name() == name || m_labels.at(&candidate) == name;
  };
  if (!isCalled(object, names.back())) return false;
  auto wanted = names.rbegin() + 1;
  for (const Object* above = object.Parent(); above->Parent(); above = above->Parent()) {
    if (wanted != names.rend() && isCalled(*above, *wanted)) ++wanted;
  }
  return wanted == names.rend();
}

std::vector<Object*> SceneView::Find(std::string_view path) const {
  const std::vector<std::string> names = engine::Split(path, '/');
  std::vector<Object*> found;
  for (const DrawItem& item : m_items) {
    if (!Matches(*item.object, names)) continue;
    // A full path may fit deeper objects too, as "A/B" also fits A/X/B, so an exact match drops
    // whatever was found before.
    if (PathOf(*item.object) == path) return {item.object};
    found.push_back(item.object);
  }
  return found;
}

Rect SceneView::AreaOf(const Object& object) const {
  const auto item = std::ranges::find(m_items, &object, &DrawItem::object);
  // An object that is not drawn gets an empty area, which Search and WhyUnreachable both take as
  // out of reach.
  return item == m_items.end() ? Rect{} : UnclippedArea(*item);
}

std::optional<Vec2> SceneView::Search(const Rect& area, const Accepts& accepts) const {
  if (area.Empty()) return std::nullopt;
  std::vector<DrawItem> nearby;
  std::ranges::copy_if(m_touchable, std::back_inserter(nearby),
                       [&](const DrawItem& item) { return UnclippedArea(item).Overlaps(area); });
  // Spares the cutting and the many hit tests when nothing here could be accepted.
  if (std::ranges::none_of(nearby, [&](const DrawItem& item) { return accepts(*item.object); })) {
    return std::nullopt;
  }

  const auto reaches = [&](const Rect& piece) {
    const engine::Ref<Object> hit = engine::Input::HitTest(piece.Center(), nearby);
    return hit && accepts(*hit);
  };
  // The centre comes first, and only when something else is hit there is the area cut into pieces.
  if (reaches(area)) return area.Center();
  const std::vector<Rect> pieces = Pieces(area, nearby);
  const auto piece = std::ranges::find_if(pieces, reaches);
  return piece == pieces.end() ? std::nullopt : std::optional(piece->Center());
}

// Tries three meanings of touching the object, the closest first: the object itself or something
// that passes its taps to it, then anything inside it from the top down, then the control around
// it.
std::optional<Vec2> SceneView::ReachablePoint(const Object& object) const {
  const Rect area = AreaOf(object);
  const Accepts isOwn = [&](Object& hit) {
    return &hit == &object || engine::Input::TapReceiver(hit).Get() == &object;
  };
  if (const auto point = Search(area, isOwn)) return point;

  const Accepts isInside = [&](Object& hit) { return hit.IsWithin(object); };
  for (const DrawItem& item : m_touchable | std::views::reverse) {
    if (!isInside(*item.object)) continue;
    if (const auto point = Search(UnclippedArea(item), isInside)) return point;
  }

  // An object that takes touches itself but was not reached is covered. Going on would give a
  // point that touches the control around it instead.
  if (object.TakesTouches()) return std::nullopt;
  return Search(area, [&](Object& hit) {
    return object.IsWithin(hit) && bool(engine::Input::TapReceiver(hit));
  });
}

// Meant for an object without a reachable point. It tests the centre only, and what is hit there
// counts as a cover only if it is drawn later than the object.
std::string SceneView::WhyUnreachable(const Object& object) const {
  const Rect area = AreaOf(object);
  if (area.Empty()) return "has no area on the screen";
  const engine::Ref<Object> hit = engine::Input::HitTest(area.Center(), m_touchable);
  const auto place = [this](const Object* at) {
    return std::ranges::find(m_items, at, &DrawItem::object);
  };
  if (hit && place(hit.Get()) > place(&object)) return "is covered by " + PathOf(*hit);
  return "takes no touches";
}

}  // namespace drive
