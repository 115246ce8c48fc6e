#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace Korva {

// Resolves paths of object names. With `build` it makes the objects that are missing, and with
// `dontDestroy` a first one that it makes survives scene loads.
class SceneObjectHelper {
 public:
  // "[Tools]/Timer", from the top of the scene.
  static engine::Ref<engine::Object> FindSceneObject(std::string_view path, bool build,
                                                     bool dontDestroy);
  // The names from `index` on, below `root` or, when that is null, from the top of the scene.
  static engine::Ref<engine::Object> FindSceneObject(engine::Object* root,
                                                     std::span<const std::string> subPath,
                                                     size_t index, bool build, bool dontDestroy);
};

}  // namespace Korva
