#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/draw_order.h"

namespace drive {

// The scene as a player meets it in this frame: what is there, what it is called, and where a
// finger can reach it. It must not be kept beyond the frame.
class SceneView {
 public:
  SceneView();

  // Every active object under a canvas, bottom first.
  const std::vector<engine::DrawItem>& Items() const { return m_items; }
  // Neither fully transparent nor wholly clipped away.
  static bool IsVisible(const engine::DrawItem& item);

  // The names from the top down. Later siblings of one name are "cell[1]", "cell[2]" and so on,
  // and characters that would break a command are written as in a URL.
  std::string PathOf(const engine::Object& object) const;
  // What a path may mean, bottom first: each name is that of any descendant of the one before.
  // A path that PathOf has given means only its own object.
  std::vector<engine::Object*> Find(std::string_view path) const;

  // A screen point at which a touch lands on the object, on something inside it, or on the
  // control whose label or picture it is.
  std::optional<engine::Vec2> ReachablePoint(const engine::Object& object) const;
  std::string WhyUnreachable(const engine::Object& object) const;

 private:
  using Accepts = std::function<bool(engine::Object& hit)>;

  void LabelChildren(const engine::Object& parent);
  bool Matches(const engine::Object& object, const std::vector<std::string>& names) const;
  engine::Rect AreaOf(const engine::Object& object) const;
  std::optional<engine::Vec2> Search(const engine::Rect& area, const Accepts& accepts) const;

  std::vector<engine::DrawItem> m_items;
  std::vector<engine::DrawItem> m_touchable;
  std::unordered_map<const engine::Object*, std::string> m_labels;
};

}  // namespace drive
