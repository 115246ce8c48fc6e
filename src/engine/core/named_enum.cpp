/*
 * Reads an enum's member list into value and name pairs, counting on from the last value as the
 * compiler does: "A, B = 5, C" gives 0, 5 and 6.
 */
#include "engine/core/named_enum.h"

#include "engine/core/strings.h"

namespace engine {

EnumNames::EnumNames(std::string_view declaration) {
  int next = 0;
  for (const std::string& member : Split(declaration, ',')) {
    const auto sides = Split(member, '=');
    if (sides.size() > 1) next = ParseInt(Trim(sides[1])).value();
    m_members.emplace_back(next, Trim(sides[0]));
    // Added as a long long, since one more than the largest int would overflow.
    next = static_cast<int>(next + 1LL);
  }
}

std::string EnumNames::NameOf(int value) const {
  for (const auto& [memberValue, name] : m_members) {
    if (memberValue == value) return name;
  }
  return std::to_string(value);
}

}  // namespace engine
