#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

// What stays as it was when an object gets a new parent.
enum class Keep { Local, World };

// A node of the scene: a named layout rectangle that owns its children and its components.
// Destroyed objects and components are left out of every lookup at once.
class Object final : public Owner {
 public:
  explicit Object(std::string name) : m_name(std::move(name)) {}

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  // Marks the whole subtree at once; it is freed at the end of the frame.
  void Destroy();
  void DestroyChildren();

  bool IsActive() const { return m_active; }
  bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy. Later siblings draw over earlier ones. Scene::Root() is the top.

  Object& AddChild(std::string name);
  Object* Parent() const { return m_parent; }
  void SetParent(Object& parent, Keep keep = Keep::Local);
  bool IsWithin(const Object& ancestorOrSelf) const;
  std::vector<Object*> Children() const;
  int ChildCount() const;
  Ref<Object> Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // By a path of direct children, "row/icon", active or not.
  Ref<Object> Find(std::string_view path) const;
  // The first of that name at any depth, active or not.
  Ref<Object> FindDescendant(std::string_view name) const;

  // For the engine's own walks: no copy is made, so `visit` must leave the hierarchy alone.
  template <class Visit>
  void ForEachActiveChild(Visit&& visit) const {
    for (const auto& child : m_children) {
      if (child->m_activeInHierarchy) visit(*child);
    }
  }

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), !kIsIdle<T>);
    return added;
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : m_components) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) return match;
    }
    return nullptr;
  }
  // These three include the object itself, and inactive objects.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    for (Component* component : ComponentsInChildren()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  Ref<T> GetInChildren() const {
    const auto found = GetAllInChildren<T>();
    return found.empty() ? Ref<T>() : found.front();
  }
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !m_parent ? own : m_parent->GetInParents<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // The layout rectangle. The anchors mark a part of the parent's rectangle, in fractions; the
  // size is that part's plus the size delta, and the anchored position is the pivot's offset.

  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return m_anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return SizeIn(ParentSize()); }
  void SetSize(Vec2 size);
  // The distances of the edges from the anchors.
  Insets Margins() const;
  void SetMargins(Insets margins);
  // Follows the parent's rectangle.
  void Stretch(Insets margins = {});
  // Around the pivot, which is the origin of the object's own space.
  Rect LocalRect() const { return RectOf(Size()); }

  // Placement in the parent's space.

  Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec2 position);
  Angles Rotation() const { return m_rotation; }
  void SetRotation(Angles rotation);
  Vec2 Scale() const { return m_scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }

  // Placement in the world and on the screen.

  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Angles WorldRotation() const;
  void SetWorldRotation(Angles rotation);
  Vec2 WorldScale() const;
  Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }
  Transform ToWorld() const { return Placed().toWorld; }
  Rect ScreenRect() const;

  // Lets a walk from the top place each object from its parent's result.
  struct Placement {
    Rect rect;
    Transform toWorld;
  };
  Placement PlacedIn(const Placement& parent) const;
  Placement Placed() const;

  // How the subtree shows and takes touches.

  // Multiplies the alpha of everything drawn here and below.
  float Opacity() const { return m_opacity; }
  void SetOpacity(float opacity);
  // Descendants are drawn and touched only inside this rectangle.
  bool ClipsChildren() const { return m_clipsChildren; }
  void SetClipsChildren(bool clips);
  // The hit test stops at this rectangle. Controls set it themselves; pictures and texts don't.
  bool TakesTouches() const { return m_takesTouches; }
  void SetTakesTouches(bool takes) { m_takesTouches = takes; }
  // The hit test passes through this object and everything below it.
  bool IgnoresTouches() const { return m_ignoresTouches; }
  void SetIgnoresTouches(bool ignores) { m_ignoresTouches = ignores; }

 private:
  friend class Scene;

  // Most components have nothing to do each frame, and the loop need not visit them.
  template <class T>
  static constexpr bool kIsIdle = requires {
    requires std::same_as<decltype(&T::Update), void (Component::*)()>;
    requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;
  };

  void Attach(std::unique_ptr<Component> component, bool updates);
  std::unique_ptr<Object> Detach();
  void MoveTo(Object& parent);
  void MoveKeepingWorld(Object& parent);
  std::vector<Component*> ComponentsInChildren() const;
  void CollectComponents(std::vector<Component*>& found) const;
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  void MarkSubtreeDestroyed();

  Vec2 ParentSize() const { return m_parent ? m_parent->Size() : Vec2{}; }
  Rect ParentRect() const { return m_parent ? m_parent->LocalRect() : Rect{}; }
  Vec2 SizeIn(Vec2 parentSize) const;
  Vec2 PositionIn(const Rect& parentRect) const;
  Rect RectOf(Vec2 size) const { return {-m_pivot * size, size}; }
  template <class T>
  void Change(T& field, const T& value, void (*mark)());

  std::string m_name;
  Object* m_parent = nullptr;
  std::vector<std::unique_ptr<Object>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;

  Vec2 m_anchorMin = anchor::Center;
  Vec2 m_anchorMax = anchor::Center;
  Vec2 m_pivot = anchor::Center;
  Vec2 m_anchoredPosition;
  Vec2 m_sizeDelta;
  Angles m_rotation;
  Vec2 m_scale{1, 1};
  float m_opacity = 1;

  bool m_active = true;
  bool m_activeInHierarchy = true;
  bool m_survivesLoads = false;
  bool m_clipsChildren = false;
  bool m_takesTouches = false;
  bool m_ignoresTouches = false;
};

// Builds an object tree under `parent` and returns its root. Run it through Instantiate.
using Template = std::function<Object&(Object& parent)>;

// Builds the template and then wakes its components, in the order they were added.
Object& Instantiate(const Template& build, Object& parent);

}  // namespace engine
