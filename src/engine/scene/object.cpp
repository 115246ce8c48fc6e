/*
 * Keeps the tree of objects, in which each parent owns its children and components through
 * unique_ptr. Changes to the tree settle the state of the whole subtree first and run component
 * callbacks afterwards, from a list made beforehand, as callbacks may change the tree again.
 * Destroyed objects stay in their parent's list until they are freed, so lookups go through
 * Children, which leaves them out. Structural changes also mark the layout as changed.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/changes.h"
#include "engine/scene/scene.h"

namespace engine {

void Object::Destroy() {
  if (!IsAlive()) return;
  const std::vector<Component*> components = ComponentsInChildren();
  MarkSubtreeDestroyed();
  Changes::MarkLayout();
  // A component that an earlier callback has already destroyed returns at once. Only the top
  // object is buried, since it owns the rest.
  for (Component* component : components) component->DestroyComponent();
  Scene::Bury(*this);
}

void Object::MarkSubtreeDestroyed() {
  MarkDestroyed();
  m_activeInHierarchy = false;
  for (const auto& child : m_children) child->MarkSubtreeDestroyed();
}

void Object::DestroyChildren() {
  // Children returns a copy, so callbacks may alter the real list during the loop.
  for (Object* child : Children()) child->Destroy();
}

void Object::SetActive(bool active) {
  if (std::exchange(m_active, active) != active) RefreshActive();
}

void Object::RefreshActive() {
  // The whole subtree changes before any callback runs, so that callbacks see a settled state.
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) {
    // Read afresh for each component, because an earlier callback may have switched the object
    // again.
    if (!component->object().m_activeInHierarchy) component->StopRoutines();
    component->RefreshRunning();
  }
}

void Object::PropagateActive(std::vector<Component*>& affected) {
  const bool active = m_active && IsAlive() && (!m_parent || m_parent->m_activeInHierarchy);
  // When this object's state stays the same, nothing below can differ either, so the walk stops. A
  // child switched off by itself is passed over this way when its parent is switched on.
  if (std::exchange(m_activeInHierarchy, active) == active) return;
  Changes::MarkLayout();
  for (const auto& component : m_components) affected.push_back(component.get());
  for (const auto& child : m_children) child->PropagateActive(affected);
}

Object& Object::AddChild(std::string name) {
  Object& child = *m_children.emplace_back(std::make_unique<Object>(std::move(name)));
  child.m_parent = this;
  child.m_activeInHierarchy = m_activeInHierarchy;
  // A child added to a destroyed object is born destroyed, so it never comes to life in a dying
  // tree.
  if (!IsAlive()) child.MarkDestroyed();
  Changes::MarkLayout();
  return child;
}

void Object::SetParent(Object& parent, Keep keep) {
  if (&parent == m_parent || !IsAlive()) return;
  if (parent.IsWithin(*this)) throw std::logic_error(m_name + " cannot become its own descendant");

  if (keep == Keep::World) {
    MoveKeepingWorld(parent);
  } else {
    MoveTo(parent);
  }
  // Moving under a destroyed parent destroys the object too.
  parent.IsAlive() ? RefreshActive() : Destroy();
}

void Object::MoveTo(Object& parent) {
  // Detach finds the old list through m_parent, so m_parent may change only afterwards. With the
  // same parent this moves the object to the end.
  parent.m_children.push_back(Detach());
  m_parent = &parent;
  Changes::MarkLayout();
}

// The caller must put the result back into a list, since dropping it would free this object.
// m_parent still names the old parent.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = m_parent->m_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

bool Object::IsWithin(const Object& ancestorOrSelf) const {
  return this == &ancestorOrSelf || (m_parent && m_parent->IsWithin(ancestorOrSelf));
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  for (const auto& child : m_children) {
    if (child->IsAlive()) children.push_back(child.get());
  }
  return children;
}

int Object::ChildCount() const { return static_cast<int>(Children().size()); }

Ref<Object> Object::Child(int index) const {
  const auto children = Children();
  return index >= 0 && index < std::ssize(children) ? children[index] : nullptr;
}

int Object::SiblingIndex() const {
  if (!m_parent) return 0;
  const auto siblings = m_parent->Children();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!m_parent || index == SiblingIndex()) return;
  std::unique_ptr<Object> self = Detach();
  auto& siblings = m_parent->m_children;
  // The index counts living siblings without this one. Moving A to 2 in A B C D leaves B C D, so A
  // goes before D and ends up at 2. Past the end, next is null, matches no sibling, and the object
  // goes last.
  const Object* next = m_parent->Child(std::max(index, 0)).Get();
  siblings.insert(std::ranges::find(siblings, next, &std::unique_ptr<Object>::get),
                  std::move(self));
  Changes::MarkLayout();
}

void Object::SetAsLastSibling() {
  if (m_parent && m_parent->m_children.back().get() != this) MoveTo(*m_parent);
}

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : Children()) {
    // Without a slash, substr takes the whole path. The first child whose name fits decides: later
    // ones of the same name are not tried if the rest of the path fails there.
    if (child->m_name != path.substr(0, slash)) continue;
    return slash == path.npos ? Ref<Object>(child) : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
  for (Object* child : Children()) {
    if (child->m_name == name) return child;
    // Goes deep first, so a match below an earlier child wins over a later direct child.
    if (const Ref<Object> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void Object::Attach(std::unique_ptr<Component> owned, bool updates) {
  Component& component = *m_components.emplace_back(std::move(owned));
  component.m_object = this;
  Changes::MarkLayout();
  // On a destroyed object the component is never woken, so it gets neither OnEnable nor OnDisable.
  IsAlive() ? Scene::Adopt(component, updates) : component.DestroyComponent();
}

std::vector<Component*> Object::ComponentsInChildren() const {
  std::vector<Component*> found;
  CollectComponents(found);
  return found;
}

void Object::CollectComponents(std::vector<Component*>& found) const {
  // An object's own components come before those of its children, which is why GetInChildren
  // prefers the object's own.
  for (const auto& component : m_components) {
    if (component->IsAlive()) found.push_back(component.get());
  }
  for (const auto& child : m_children) child->CollectComponents(found);
}

Object& Instantiate(const Template& build, Object& parent) {
  Object* root = nullptr;
  Scene::Build([&] { root = &build(parent); });
  return *root;
}

}  // namespace engine
