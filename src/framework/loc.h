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

  // The short date as the player's language writes it, by the pattern kept with its translations:
  // "07.03.26", "3/7/26", "2026/03/07".
  static std::string ShortDate(engine::LocalDay day);

  // The month's name standing alone, as a title writes it: "March", "März", "3月".
  static std::string MonthName(int month);

  // In `pattern`, "d" and "dd" are the day, "M" and "MM" the month, "yy" and "yyyy" the year. Text
  // between single quotes ("''" for a quote) and any other character are written as they are.
  static std::string FormatDate(engine::LocalDay day, std::string_view pattern);
};
