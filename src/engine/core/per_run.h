#pragma once

#include <memory>
#include <optional>

#include "engine/core/owner.h"

namespace engine {

// One process may start the game many times, so no state may outlive a run. Clean-ups run at the
// end of the run, after the scene is gone, the last one registered first.
void AtEndOfRun(Action cleanUp);
void EndRun();

// The owner of things that last as long as the run does.
Owner& RunOwner();

// What a static variable would be: made on first use, and made anew in the next run.
//   static inline PerRun<bool> bShow{true};   ...   *bShow = false;
template <class T>
class PerRun {
 public:
  PerRun() : m_make([] { return std::make_unique<T>(); }) {}
  template <class Initial>
  explicit PerRun(Initial initial) : m_make([initial] { return std::make_unique<T>(initial); }) {}

  T& operator*() {
    if (!m_value) {
      m_value = m_make();
      AtEndOfRun([this] { m_value.reset(); });
    }
    return *m_value;
  }
  T* operator->() { return &**this; }

 private:
  std::function<std::unique_ptr<T>()> m_make;
  std::unique_ptr<T> m_value;
};

}  // namespace engine
