#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The members of an enum, read from the text of their declaration.
class EnumNames {
 public:
  explicit EnumNames(std::string_view declaration);

  // The number itself for a value that has no name.
  std::string NameOf(int value) const;
  const std::vector<std::pair<int, std::string>>& members() const { return m_members; }

 private:
  std::vector<std::pair<int, std::string>> m_members;
};

// Every value of a NAMED_ENUM, in the order of declaration.
template <class Enum>
std::vector<Enum> ValuesOf() {
  std::vector<Enum> values;
  for (const auto& [value, name] : NamesOf(Enum{}).members()) {
    values.push_back(static_cast<Enum>(value));
  }
  return values;
}

}  // namespace engine

// Declares an enum class together with `std::string NameOf(value)`, so that the two cannot drift
// apart. For namespace scope; a member's value, if given, is a decimal number.
#define NAMED_ENUM(Enum, ...)                                                                      \
  enum class Enum;                                                                                 \
  inline const ::engine::EnumNames& NamesOf(Enum) {                                                \
    static const ::engine::EnumNames kNames{#__VA_ARGS__};                                         \
    return kNames;                                                                                 \
  }                                                                                                \
  inline std::string NameOf(Enum value) { return NamesOf(value).NameOf(static_cast<int>(value)); } \
  enum class Enum { __VA_ARGS__ }
