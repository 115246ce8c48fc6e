#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reading the separated lists of numbers that seed lists and table snapshots are made of.
namespace CardGame {

// Empty fields are kept, so there is always one more field than separators.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);
std::string_view TrimBlanks(std::string_view text);
// A decimal integer with an optional sign and blanks around it, or nothing.
std::optional<int32_t> ParseInteger(std::string_view text);

}  // namespace CardGame
