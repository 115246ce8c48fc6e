#pragma once

#include <string>
#include <string_view>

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
};
