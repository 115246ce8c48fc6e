#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/owner.h"

namespace Korva {

// The parameters of a message, read by position. Enums and ints read as one another, every
// callback without arguments reads as an Action and every text as a std::string.
class EventArgs {
 public:
  template <class... Args>
  static EventArgs Of(const Args&... args) {
    EventArgs packed;
    (packed.m_values.push_back(Pack(args)), ...);
    return packed;
  }

  size_t size() const { return m_values.size(); }
  bool empty() const { return m_values.empty(); }

  // Nothing when there is no such parameter or it has another type.
  template <class T>
  std::optional<T> Find(size_t index) const {
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
    const Stored* value = index < size() ? std::any_cast<Stored>(&m_values[index]) : nullptr;
    if (!value) return std::nullopt;
    return static_cast<T>(*value);
  }
  template <class T>
  T Get(size_t index, T fallback = {}) const {
    return Find<T>(index).value_or(std::move(fallback));
  }

 private:
  template <class T>
  static std::any Pack(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else if constexpr (std::is_convertible_v<const T&, engine::Action>) {
      return engine::Action(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
      return std::string(value);
    } else {
      return value;
    }
  }

  std::vector<std::any> m_values;
};

}  // namespace Korva
