#include "framework/singleton/mono_singleton.h"

#include "engine/core/trace.h"

namespace Korva {
namespace {

engine::PerRun<bool> s_isApplicationQuit;

std::string ClassName(const std::type_info& type) {
  const std::string qualified = engine::Demangle(type.name());
  const size_t lastColon = qualified.rfind(':');
  return lastColon == qualified.npos ? qualified : qualified.substr(lastColon + 1);
}

}  // namespace

bool MonoSingleton::isApplicationQuit() { return *s_isApplicationQuit; }
void MonoSingleton::SetIsApplicationQuit(bool quit) { *s_isApplicationQuit = quit; }

engine::Object& MonoSingleton::MakeHolder(std::string_view path, const std::type_info& type,
                                          bool dontDestroy) {
  if (const auto found = SceneObjectHelper::FindSceneObject(path, true, dontDestroy)) return *found;
  engine::Object& holder = engine::Scene::Root().AddChild("Singleton of " + ClassName(type));
  if (dontDestroy) engine::Scene::KeepAcrossLoads(holder);
  return holder;
}

// An instance that reaches S() while it is being set up is found in the scene a second time.
void MonoSingleton::InitOnce() {
  if (!std::exchange(m_initialised, true)) OnSingletonInit();
}

}  // namespace Korva
