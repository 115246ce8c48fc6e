/*
 * Splits text into fields and reads numbers from them without copying: the returned views point
 * into the caller's text, which must outlive them.
 */
#include "cardgame/rules/text_fields.h"

#include <charconv>

namespace CardGame {

// "1,,2," gives "1", "", "2" and ""; an empty text gives one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  fields.push_back(text);
  return fields;
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int32_t> ParseInteger(std::string_view text) {
  text = TrimBlanks(text);
  // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int32_t number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // Refuses empty text, leftovers as in "12a", and numbers beyond 32 bits.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace CardGame
