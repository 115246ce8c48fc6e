/*
 * Walks a path one name at a time, each step searching below the object found by the last. For
 * "[Tools]/Timer", index 0 finds or builds [Tools] and index 1 Timer, which ends the walk.
 */
#include "framework/singleton/scene_object_helper.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace Korva {

using engine::Object, engine::Ref, engine::Scene;

Ref<Object> SceneObjectHelper::FindSceneObject(std::string_view path, bool build,
                                               bool dontDestroy) {
  // MonoSingleton::MakeHolder takes this null as the sign to make an object of its own.
  if (path.empty()) return nullptr;
  return FindSceneObject(nullptr, engine::Split(path, '/'), 0, build, dontDestroy);
}

Ref<Object> SceneObjectHelper::FindSceneObject(Object* root, std::span<const std::string> subPath,
                                               size_t index, bool build, bool dontDestroy) {
  if (index >= subPath.size()) return nullptr;
  Object& parent = root ? *root : Scene::Root();
  Ref<Object> found = parent.Find(subPath[index]);
  if (!found && build) {
    found = parent.AddChild(subPath[index]);
    if (index == 0 && dontDestroy) Scene::KeepAcrossLoads(*found);
  }
  if (!found || index + 1 == subPath.size()) return found;
  return FindSceneObject(found.Get(), subPath, index + 1, build, dontDestroy);
}

}  // namespace Korva
