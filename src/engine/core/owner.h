#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

using Action = std::function<void()>;

// Destroyed things stay in memory until the end of the frame, hence the step before Freed.
enum class Life { Alive, Destroyed, Freed };

// Anything that can be pointed at by a Ref and can own tweens, delayed calls, routines and
// subscriptions. They all end when their owner does.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { *m_life = Life::Freed; }

  bool IsAlive() const { return *m_life == Life::Alive; }

  // Wraps a callback that is handed to someone else, so that it does nothing once this is gone.
  template <class Function>
  auto Guard(Function function) const {
    return [life = m_life, function = std::move(function)]<class... Args>(Args&&... args) {
      if (*life == Life::Alive) function(std::forward<Args>(args)...);
    };
  }

 protected:
  void MarkDestroyed() { *m_life = Life::Destroyed; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<Life> m_life = std::make_shared<Life>(Life::Alive);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A weak pointer to an Owner that reads as null once its target is destroyed. `->` and `*` still
// work for the rest of that frame, so a handler may close its own dialog and carry on; after
// that, and on an empty Ref, they throw.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target)
      : m_target(target), m_life(target ? target->Owner::m_life : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return m_life && *m_life == Life::Alive ? m_target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

  T* operator->() const {
    if (!m_life || *m_life == Life::Freed) ThrowEmptyRef(typeid(T*));
    return m_target;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* m_target = nullptr;
  std::shared_ptr<const Life> m_life;
};

// Empties a one-shot callback's slot and then calls it, so that it may refill the slot.
template <class Signature, class... Args>
void RunOnce(std::function<Signature>& slot, Args&&... args) {
  if (const auto callback = std::exchange(slot, nullptr)) callback(std::forward<Args>(args)...);
}

}  // namespace engine
