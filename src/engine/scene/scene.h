#pragma once

#include "engine/scene/object.h"

namespace engine {

// The tree of everything that exists, and the life cycle of its components.
class Scene {
 public:
  // Its children are the top-level objects. What lies outside every Canvas is not drawn, so the
  // root also serves as "no parent".
  static Object& Root();
  // The first active object of that name, at any depth.
  static Ref<Object> Find(std::string_view name);
  // The first component of that class on an active object.
  template <class T>
  static Ref<T> FindComponent() {
    for (const Ref<T>& found : Root().GetAllInChildren<T>()) {
      if (found->object().IsActiveInHierarchy()) return found;
    }
    return nullptr;
  }

  static void Register(std::string name, std::function<void(Object& root)> build);
  // At the start of the next frame the present scene is destroyed and the named one built.
  static void LoadAsync(std::string name);
  static bool IsLoading();
  static const std::string& CurrentName();
  static void KeepAcrossLoads(Object& topLevelObject);

  // Runs `build` and only then wakes the components that it added.
  static void Build(const Action& build);

  // The steps of a frame, for the engine's loop.
  static void FinishLoading();
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void FreeDestroyed();
  static void NotifyPause(bool paused);
  static void NotifyQuit();
  static void DestroyEverything();

 private:
  friend class Component;
  friend class Object;

  static void Adopt(Component& component, bool updates);
  static void QueueStart(Component& component);
  static void Bury(Component& component);
  static void Bury(Object& object);
  static void RunEachFrame(void (Component::*callback)());
  static void NotifyAll(const std::function<void(Component&)>& notify);
};

// Templates that code finds by name. Looking up an unknown name logs an error and gives null.
void RegisterResource(std::string name, Template build);
Template FindResource(const std::string& name);

}  // namespace engine
