#include "framework/loc.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/localization.h"

namespace {

constexpr char kQuote = '\'';
constexpr std::string_view kTwoQuotes = "''";

bool IsField(char letter) { return letter == 'd' || letter == 'M' || letter == 'y'; }

std::string Number(int value, int repeats) {
  return fmt::format("{:0{}}", value, std::min(repeats, 2));
}

// One field of a date pattern, such as "dd" or "yyyy", by its letter and how often it repeats.
std::string DateField(const engine::CalendarFields& date, char letter, int repeats) {
  switch (letter) {
    case 'd':
      return Number(date.day, repeats);
    case 'M':
      return Number(date.month, repeats);
    default:
      return repeats == 2 ? Number(date.year % 100, 2) : std::to_string(date.year);
  }
}

}  // namespace

std::string LocalizationMgr::GetText(std::string_view key) const {
  return engine::Localization::Translate(key);
}

std::string Loc::Get(std::string_view key) { return LocalizationMgr::S().GetText(key); }

std::string Loc::ShortDate(engine::LocalDay day) {
  return FormatDate(day, Get("DatePatternShort"));
}

std::string Loc::MonthName(int month) { return Get(fmt::format("DateMonthFull{:02}", month)); }

std::string Loc::FormatDate(engine::LocalDay day, std::string_view pattern) {
  const engine::CalendarFields date = engine::FieldsOf(engine::LocalTime{day});
  std::string text;
  bool quoted = false;
  for (size_t at = 0; at < pattern.size();) {
    const char letter = pattern[at];
    if (pattern.substr(at, 2) == kTwoQuotes) {
      text += kQuote;
      at += 2;
    } else if (letter == kQuote) {
      quoted = !quoted;
      ++at;
    } else if (quoted || !IsField(letter)) {
      text += letter;
      ++at;
    } else {
      const size_t end = std::min(pattern.find_first_not_of(letter, at), pattern.size());
      text += DateField(date, letter, static_cast<int>(end - at));
      at = end;
    }
  }
  return text;
}
