#pragma once

#include "engine/core/owner.h"

namespace CardGame {

// Points at a card or pile of someone else's round, and reads as null once that round is gone.
// Views outlast the deals that they show.
template <class T>
class Bound {
 public:
  Bound() = default;
  Bound(T& target, const engine::Owner& owner) : m_target(&target), m_owner(owner) {}

  T* Get() const { return m_owner ? m_target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    if (!m_owner) engine::ThrowEmptyRef(typeid(T*));
    return m_target;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* m_target = nullptr;
  engine::Ref<const engine::Owner> m_owner;
};

}  // namespace CardGame
