#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keeps empty pieces: an empty text gives one, and so does a separator at either end.
std::vector<std::string> Split(std::string_view text, char separator);
// Without line ends (LF or CRLF); the end of the last line does not start another.
std::vector<std::string> SplitLines(std::string_view text);

// Joins texts or numbers.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
  std::string joined;
  std::string_view before;
  for (const auto& item : items) {
    joined.append(before).append(fmt::format("{}", item));
    before = separator;
  }
  return joined;
}

// These three know ASCII only.
std::string Trim(std::string_view text);
std::string ToLower(std::string text);
std::string ToUpper(std::string text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be one finite decimal number that fits, with an optional sign and no blanks.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments);

// Puts the arguments in place of "{0}", "{1}" and so on; "{{" and "}}" give one brace. Anything
// else stays as it is written, so a pattern from a translation can never fail.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatTexts(pattern, {fmt::format("{}", args)...});
}

}  // namespace engine
