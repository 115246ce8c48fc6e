#pragma once

#include <memory>

#include "engine/core/owner.h"
#include "engine/core/per_run.h"

namespace Korva {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  // Called once, right after creation. Unlike the constructor it may reach S().
  virtual void OnSingletonInit() {}
};

// The base of a manager that is a plain object: made on first use, gone at the end of the run.
template <class T>
class TSingleton : public engine::Owner, public ISingleton {
 public:
  static T& S() {
    if (!m_Instance) Create();
    return *m_Instance;
  }

 private:
  static void Create() {
    auto instance = std::make_shared<T>();
    m_Instance = instance.get();
    engine::AtEndOfRun([instance = std::move(instance)]() mutable {
      // In this order, a destructor that reaches S() does not start another instance.
      instance.reset();
      m_Instance = nullptr;
    });
    static_cast<ISingleton*>(m_Instance)->OnSingletonInit();
  }

  static inline T* m_Instance = nullptr;
};

}  // namespace Korva
