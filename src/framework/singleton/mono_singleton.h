#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "framework/singleton/scene_object_helper.h"
#include "framework/singleton/singleton.h"

namespace Korva {

// Says where a behaviour singleton lives, as a public member of its class:
//   static constexpr TMonoSingletonAttribute kHolder{"[Tools]/Timer"};
struct TMonoSingletonAttribute {
  std::string_view AbsolutePath;
};

class MonoSingleton : public engine::Component, public ISingleton {
 public:
  static bool isApplicationQuit();
  static void SetIsApplicationQuit(bool quit);

  // The scene's component of that class or else a new one; null once the application is quitting.
  template <class T>
  static engine::Ref<T> CreateMonoSingleton() {
    if (isApplicationQuit()) return nullptr;
    engine::Ref<T> component = engine::Scene::FindComponent<T>();
    if (!component) component = CreateComponentOnSceneObject<T>(HolderPath<T>(), true);
    static_cast<MonoSingleton&>(*component).InitOnce();
    return component;
  }

  // An empty path gives it an object of its own, named "Singleton of" and its class.
  template <class T>
  static T& CreateComponentOnSceneObject(std::string_view path, bool dontDestroy) {
    engine::Object& holder = MakeHolder(path, typeid(T), dontDestroy);
    return holder.Add<T>();
  }

 private:
  template <class T>
  static std::string_view HolderPath() {
    if constexpr (requires { T::kHolder; }) return T::kHolder.AbsolutePath;
    return {};
  }
  static engine::Object& MakeHolder(std::string_view path, const std::type_info& type,
                                    bool dontDestroy);
  void InitOnce();

  bool m_initialised = false;
};

// The base of a manager that needs frame, pause or quit callbacks. It survives scene loads.
template <class T>
class TMonoSingleton : public MonoSingleton {
 public:
  // Null only once the application is quitting and the instance is gone or never was. `->` still
  // reaches a destroyed instance from the OnDestroy of other components.
  static engine::Ref<T> S() {
    if (!*m_Instance && !isApplicationQuit()) *m_Instance = CreateMonoSingleton<T>();
    return *m_Instance;
  }

 protected:
  // Destroys the holder object; the next S() makes a new instance.
  virtual void Reset() { object().Destroy(); }

 private:
  static inline engine::PerRun<engine::Ref<T>> m_Instance;
};

}  // namespace Korva
