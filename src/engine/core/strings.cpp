/*
 * Cuts, trims, replaces, parses and formats text without regard to the locale. The functions
 * mostly walk a string_view, shortening it from the front as they copy pieces out, so the caller's
 * text is never changed. The number parsers share one template, which reports bad input as an
 * empty optional, and the formatter uses it too for the index between braces.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // from_chars takes a minus but no plus, so the plus is dropped here. "+-5" keeps its plus and so
  // is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text left over, as in "12a", is an error, and so are "inf" and "nan", which from_chars reads
  // as floats.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string ChangeCase(std::string text, char fromA, char toA) {
  constexpr int kLetters = 26;
  for (char& c : text) {
    // Other bytes pass unchanged, so UTF-8 text stays intact.
    if (c >= fromA && c < fromA + kLetters) c = static_cast<char>(c - fromA + toA);
  }
  return text;
}

// The argument that a pattern beginning with "{N}" asks for, if there is one.
const std::string* ArgumentAt(std::string_view pattern,
                              std::initializer_list<std::string> arguments) {
  // Finds the first character after the digits: 3 for "{12}", which leaves "12" to parse. "{}"
  // leaves nothing, and so names no argument.
  const size_t close = pattern.find_first_not_of("0123456789", 1);
  if (!pattern.starts_with('{') || close == pattern.npos || pattern[close] != '}') return nullptr;
  const auto index = Parse<size_t>(pattern.substr(1, close - 1));
  return index && *index < arguments.size() ? arguments.begin() + *index : nullptr;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n');
  // Split gives at least one piece, so there is a last one to look at. An empty text ends up with
  // no lines.
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ToLower(std::string text) { return ChangeCase(std::move(text), 'A', 'a'); }
std::string ToUpper(std::string text) { return ChangeCase(std::move(text), 'a', 'A'); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at the start for ever, so it replaces nothing. Text put in is
  // not searched again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string result;
  while (!pattern.empty()) {
    if (const std::string* argument = ArgumentAt(pattern, arguments)) {
      // The argument goes straight to the result, so braces inside it are not read as a pattern.
      result += *argument;
      pattern.remove_prefix(pattern.find('}') + 1);
    } else {
      result += pattern.front();
      // A doubled brace gives one and skips both, so "{{0}}" becomes "{0}".
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return result;
}

}  // namespace engine
