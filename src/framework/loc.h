#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "framework/singleton/singleton.h"

class LocalizationMgr : public Korva::TSingleton<LocalizationMgr> {
 public:
  // The key itself when it has no translation.
  std::string GetText(std::string_view key) const;
};

// The texts of the game in the player's language.
class Loc {
 public:
  static std::string Get(std::string_view key);

  // The translation with the arguments in place of its "{0}", "{1}" and so on.
  template <class... Args>
  static std::string Format(std::string_view key, const Args&... args) {
    return engine::Format(Get(key), args...);
  }

  // Dates as the player's language writes them, by the patterns kept with its translations.
  static std::string ShortDate(engine::LocalDay day);     // "07.03.26", "3/7/26", "2026/03/07"
  static std::string MonthAndDay(engine::LocalDay day);   // "7. März", "March 7", "3月7日"
  static std::string MonthAndYear(engine::LocalDay day);  // "März 2026", "2026年3月"

  // In `pattern`, "d" and "dd" are the day, "M" and "MM" the month's number, "MMMM" the month's
  // name as it is written after a day ("7 марта"), "LLLL" its name standing alone ("Март"), "yy"
  // and "yyyy" the year. Text between single quotes ("''" for a quote) and any other character
  // are written as they are.
  static std::string FormatDate(engine::LocalDay day, std::string_view pattern);
};
