#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/per_run.h"

namespace engine {

// Tells one subscription from another: its owner and, unless it is a lambda, its function.
struct HandlerId {
  using Bytes = std::array<std::byte, 2 * sizeof(void*)>;

  template <class Pointer>
  static HandlerId Of(const Owner& owner, Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(Bytes));
    HandlerId id{&owner};
    std::memcpy(id.function.data(), &pointer, sizeof pointer);
    return id;
  }
  bool operator==(const HandlerId&) const = default;

  const Owner* owner = nullptr;
  Bytes function{};
};

// A list of handlers, called in the order they were added. A handler whose owner is gone is never
// called. Handlers may add and remove handlers, or destroy the event, while it is being raised;
// one added then is first called by the next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  // Adding a method or function that is already there changes nothing and returns false.
  template <class Target, class Class, class Result, class... Params>
  bool Add(Target* owner, Result (Class::*method)(Params...)) {
    return AddUnique(HandlerId::Of(*owner, method),
                     [owner, method](Args... args) { (owner->*method)(args...); });
  }
  bool Add(void (*function)(Args...)) {
    return AddUnique(HandlerId::Of(RunOwner(), function), function);
  }
  void Add(const Owner* owner, Handler handler) { Append({owner}, std::move(handler)); }

  template <class Class, class Result, class... Params>
  void Remove(const Owner* owner, Result (Class::*method)(Params...)) {
    RemoveId(HandlerId::Of(*owner, method));
  }
  void Remove(void (*function)(Args...)) { RemoveId(HandlerId::Of(RunOwner(), function)); }
  void RemoveAll(const Owner* owner) {
    RemoveIf([owner](const Entry& entry) { return entry.id.owner == owner; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  bool Empty() const {
    return std::ranges::none_of(m_entries, [](const auto& entry) { return bool(entry->owner); });
  }

  void operator()(Args... args) const {
    const auto entries = m_entries;
    for (const auto& entry : entries) {
      if (entry->owner) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    HandlerId id;
    Ref<const Owner> owner;  // Emptied on removal, which a raise in progress then sees.
    Handler handler;
  };

  bool AddUnique(const HandlerId& id, Handler handler) {
    const auto isSame = [&](const auto& entry) { return entry->owner && entry->id == id; };
    if (std::ranges::any_of(m_entries, isSame)) return false;
    Append(id, std::move(handler));
    return true;
  }
  void Append(const HandlerId& id, Handler handler) {
    RemoveIf([](const Entry& entry) { return !entry.owner; });
    m_entries.push_back(std::make_shared<Entry>(Entry{id, id.owner, std::move(handler)}));
  }
  void RemoveId(const HandlerId& id) {
    RemoveIf([&](const Entry& entry) { return entry.id == id; });
  }
  template <class Predicate>
  void RemoveIf(Predicate shouldRemove) {
    std::erase_if(m_entries, [&](const auto& entry) {
      if (!shouldRemove(*entry)) return false;
      entry->owner = nullptr;
      return true;
    });
  }

  std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace engine
