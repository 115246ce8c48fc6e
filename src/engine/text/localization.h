#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

struct Language {
  std::string name;  // In English: "Chinese (Traditional)".
  std::string code;  // "zh-TW", which is also its folder under assets/translations.
};

// The game's texts by term, and the language they are shown in. Languages are given by name.
class Localization {
 public:
  // Hands in the system's locale, such as "de_DE.UTF-8". Call it once the preferences are open.
  static void Install(std::string_view localeName);

  static const std::vector<Language>& Languages();
  // Null for a language that is not offered.
  static const Language* FindLanguage(std::string_view name);
  // English when the system's language is not offered.
  static const Language& SystemLanguage();
  // The one the player chose, and until then the system's.
  static const Language& CurrentLanguage();
  // Switches at once and remembers the choice. Ignores a language that is not offered.
  static void SetLanguage(std::string_view name);
  static Event<>& OnLanguageChanged();

  // The English text where the language has none, and the term itself where English has none.
  static std::string Translate(std::string_view term);
  static std::string Translate(std::string_view term, std::string_view language);
  static bool HasTerm(std::string_view term);
  // Every term that English has, sorted.
  static std::vector<std::string> Terms();
  // The terms that were translated in this run although English lacks them.
  static const std::set<std::string>& MissingTerms();
};

}  // namespace engine
