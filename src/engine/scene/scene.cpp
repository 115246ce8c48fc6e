/*
 * Holds the object tree and takes its components from waking to destruction. LoadAsync only
 * records a name; FinishLoading later destroys the old top-level objects, frees them and builds
 * the new scene. Components added during a build wake when the outermost build ends, get their
 * Start from RunStarts, and are then called by RunUpdates and RunLateUpdates while they run. Bury
 * gathers what is to go, and FreeDestroyed calls OnDestroy before it releases the memory.
 */
#include "engine/scene/scene.h"

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

struct State {
  Object root{""};
  std::map<std::string, std::function<void(Object&)>> scenes;
  std::map<std::string, Template> resources;
  std::string currentName;
  std::optional<std::string> nextName;

  bool building = false;
  // Used only while `building` is set; otherwise Adopt wakes a component directly.
  std::vector<Ref<Component>> toWake;
  std::vector<Ref<Component>> toStart;
  std::vector<Ref<Component>> updating;
  // Plain pointers, since the object still owns the component until FreeDestroyed takes it out. A
  // component may be listed only once, as a second search for it would find nothing.
  std::vector<Component*> deadComponents;
  std::vector<Object*> deadObjects;
};
PerRun<State> s_scene;

// Searches depth first: a child's own name is compared before its descendants, and these before
// the next sibling. Once something is found, the remaining visits do nothing.
Object* FindActive(const Object& parent, std::string_view name) {
  Object* found = nullptr;
  parent.ForEachActiveChild([&](Object& child) {
    if (!found) found = child.Name() == name ? &child : FindActive(child, name);
  });
  return found;
}

}  // namespace

Object& Scene::Root() { return s_scene->root; }

Ref<Object> Scene::Find(std::string_view name) {
  // Nearly every search is for a top-level object.
  const Ref<Object> topLevel = Root().Find(name);
  // An inactive top-level match does not end the search, since another object of that name may be
  // active.
  return topLevel && topLevel->IsActive() ? topLevel : FindActive(Root(), name);
}

void Scene::Register(std::string name, std::function<void(Object& root)> build) {
  s_scene->scenes[std::move(name)] = std::move(build);
}

// An unknown name leaves an earlier request standing. A second valid request before FinishLoading
// replaces the first.
void Scene::LoadAsync(std::string name) {
  if (!s_scene->scenes.contains(name)) return LogError("There is no scene named " + name);
  s_scene->nextName = std::move(name);
}

bool Scene::IsLoading() { return s_scene->nextName.has_value(); }
const std::string& Scene::CurrentName() { return s_scene->currentName; }
void Scene::KeepAcrossLoads(Object& topLevelObject) { topLevelObject.m_survivesLoads = true; }

void Scene::FinishLoading() {
  if (!IsLoading()) return;
  for (Object* object : Root().Children()) {
    if (!object->m_survivesLoads) object->Destroy();
  }
  // The old components get their OnDestroy here, before the new scene is built.
  FreeDestroyed();
  // The request is cleared before the build, so that a LoadAsync called while the new scene builds
  // or wakes is kept for the next FinishLoading.
  s_scene->currentName = *std::exchange(s_scene->nextName, std::nullopt);
  CatchAndLog([] { Build([] { s_scene->scenes.at(CurrentName())(Root()); }); });
}

void Scene::Build(const Action& build) {
  // A template used inside another wakes with the outer one.
  if (std::exchange(s_scene->building, true)) return build();
  try {
    build();
  } catch (...) {
    s_scene->building = false;
    // Components from a failed build are never woken from this list, nor do they leak into the
    // next build.
    s_scene->toWake.clear();
    throw;
  }
  s_scene->building = false;
  // The list is moved out first, because a Wake may call Build and fill it again. The references
  // are tested one by one, as a Wake may destroy a component further on.
  for (const Ref<Component>& component : std::exchange(s_scene->toWake, {})) {
    if (component) component->Wake();
  }
}

void Scene::Adopt(Component& component, bool updates) {
  if (updates) s_scene->updating.push_back(component);
  s_scene->building ? s_scene->toWake.push_back(component) : component.Wake();
}

void Scene::QueueStart(Component& component) { s_scene->toStart.push_back(component); }

void Scene::RunStarts() {
  // A Start may queue more components; the loop starts those in the same call. One that is not
  // running is dropped from the queue and has to be queued again.
  while (!s_scene->toStart.empty()) {
    for (const Ref<Component>& component : std::exchange(s_scene->toStart, {})) {
      if (!component || !component->m_running || component->m_started) continue;
      // Set before the call, so a component that is queued twice or throws in Start is not started
      // again.
      component->m_started = true;
      CatchAndLog([&] { component->Start(); });
    }
  }
}

void Scene::RunEachFrame(void (Component::*callback)()) {
  // By index: a callback may add components.
  const auto& updating = s_scene->updating;
  // The size is read afresh on each pass, so added components are reached too, but skipped until
  // they have started. Entries must not be removed during the walk, as the indices would shift.
  for (size_t i = 0; i < updating.size(); ++i) {
    Component* component = updating[i].Get();
    if (component && component->m_running && component->m_started) {
      CatchAndLog([&] { (component->*callback)(); });
    }
  }
}

void Scene::RunUpdates() { RunEachFrame(&Component::Update); }
void Scene::RunLateUpdates() { RunEachFrame(&Component::LateUpdate); }

void Scene::Bury(Component& component) { s_scene->deadComponents.push_back(&component); }
void Scene::Bury(Object& object) { s_scene->deadObjects.push_back(&object); }

void Scene::FreeDestroyed() {
  State& scene = *s_scene;
  if (scene.deadComponents.empty() && scene.deadObjects.empty()) return;

  // Nothing is freed until every callback has run, including those of what they destroy in turn.
  for (size_t i = 0; i < scene.deadComponents.size(); ++i) {
    Component* component = scene.deadComponents[i];
    if (component->m_awake) CatchAndLog([&] { component->OnDestroy(); });
  }

  // Takes over ownership, so that the destructors run when the function ends, after the tree and
  // the lists have let go.
  std::vector<std::unique_ptr<Owner>> remains;
  for (Component* component : std::exchange(scene.deadComponents, {})) {
    auto& components = component->object().m_components;
    const auto place = std::ranges::find(components, component, &std::unique_ptr<Component>::get);
    remains.push_back(std::move(*place));
    components.erase(place);
  }
  for (Object* object : std::exchange(scene.deadObjects, {})) remains.push_back(object->Detach());
  std::erase_if(scene.updating, [](const Ref<Component>& component) { return !component; });
}

void Scene::NotifyAll(const std::function<void(Component&)>& notify) {
  for (Component* component : Root().ComponentsInChildren()) {
    // Checked just before each call, since an earlier callback may have destroyed or deactivated
    // this component.
    if (component->IsAlive() && component->object().IsActiveInHierarchy()) {
      CatchAndLog([&] { notify(*component); });
    }
  }
}

void Scene::NotifyPause(bool paused) {
  NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
  NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::DestroyEverything() {
  // Repeats because an OnDestroy may create new top-level objects. Objects kept across loads go as
  // well.
  do {
    Root().DestroyChildren();
    FreeDestroyed();
  } while (Root().ChildCount() > 0);
}

void RegisterResource(std::string name, Template build) {
  s_scene->resources[std::move(name)] = std::move(build);
}

Template FindResource(const std::string& name) {
  const auto found = s_scene->resources.find(name);
  if (found != s_scene->resources.end()) return found->second;
  LogError("There is no resource named " + name);
  return nullptr;
}

}  // namespace engine
