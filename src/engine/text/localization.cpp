/*
 * Reads the offered languages from a JSON list once, picks one by saved choice or system locale,
 * and loads each language's terms when they are first asked for. A lookup tries the wanted
 * language, then English, then gives back the term itself, noting terms that English lacks on the
 * way. The shared state holds pointers into its own list of languages, so that list must not
 * change once it has been built. Install has to run before the current language means anything but
 * English.
 */
#include "engine/text/localization.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Terms = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kLanguageKey = "Localization_Language";
const Language kEnglish{"English", "en"};

struct State {
  State();

  std::vector<Language> languages;
  // Language names by what a locale name begins with, in the form that LocaleTag gives.
  Terms languageOfLocale;
  std::map<std::string, Terms> termsByCode;
  std::set<std::string> missingTerms;
  // Points to kEnglish or to an element of `languages`.
  const Language* system = &kEnglish;
  const Language* current = &kEnglish;
};
PerRun<State> s_state;
Event<> s_onLanguageChanged;

fs::path Folder() { return AssetsFolder() / "translations"; }

template <class Use>
void ReadJson(const fs::path& file, Use use) {
  try {
    // A file that cannot be read becomes "", which fails to parse and is logged like malformed
    // JSON. Errors thrown by `use`, such as a missing key, end up in the same handler, and what it
    // had stored until then stays.
    use(nlohmann::json::parse(ReadFile(file).value_or("")));
  } catch (const nlohmann::json::exception& error) {
    LogError(Format("Cannot read {0}: {1}", file.string(), error.what()));
  }
}

// "zh_TW.UTF-8" is "zh-tw".
std::string LocaleTag(std::string_view localeName) {
  return ToLower(ReplaceAll(localeName.substr(0, localeName.find_first_of(".@")), "_", "-"));
}

State::State() {
  ReadJson(Folder() / "languages.json", [this](const nlohmann::json& list) {
    for (const auto& entry : list) {
      const Language& language =
          languages.emplace_back(Language{entry.at("name"), entry.at("code")});
      // Stores the name rather than a pointer, since adding the next language may move the earlier
      // ones.
      languageOfLocale[LocaleTag(language.code)] = language.name;
      for (const auto& locale : entry.value("locales", std::vector<std::string>{})) {
        languageOfLocale[LocaleTag(locale)] = language.name;
      }
    }
  });
  // Keeps the list from ever being empty, even when the file is missing or broken.
  if (languages.empty()) languages = {kEnglish};
}

// The most specific match wins: "zh-hant-hk", then "zh-hant", then "zh".
const Language* LanguageOfLocale(std::string_view localeName) {
  // "de_DE.UTF-8" is tried as "de-de", then as "de". The step that shortens the tag runs only
  // while a '-' is left, so rfind always finds one. The table holds only names taken from the
  // list, so FindLanguage does not return null here.
  for (std::string tag = LocaleTag(localeName);; tag.resize(tag.rfind('-'))) {
    const auto found = s_state->languageOfLocale.find(tag);
    if (found != s_state->languageOfLocale.end()) return Localization::FindLanguage(found->second);
    if (tag.find('-') == tag.npos) return &kEnglish;
  }
}

Terms LoadTerms(const std::string& code) {
  // Sorted, so that the same file wins everywhere should two give one term.
  std::set<fs::path> files;
  // With an error code a missing folder gives an empty iteration instead of an exception, and the
  // language then has no terms.
  std::error_code noSuchFolder;
  for (const auto& entry : fs::directory_iterator(Folder() / code, noSuchFolder)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  Terms terms;
  for (const fs::path& file : files) {
    // merge leaves terms that are already there untouched: if "a.json" and "b.json" both give a
    // term, the text of "a.json" stays. A value that is not a string makes the conversion throw
    // before the merge, so that file adds nothing.
    ReadJson(file, [&](const nlohmann::json& object) { terms.merge(object.get<Terms>()); });
  }
  return terms;
}

const Terms& TermsOf(const Language& language) {
  // Adding a table leaves references to the others valid in a std::map. TranslateInto relies on
  // this: its English text must survive the loading of a second language.
  const auto [table, added] = s_state->termsByCode.try_emplace(language.code);
  if (added) table->second = LoadTerms(language.code);
  return table->second;
}

const std::string* FindText(std::string_view term, const Language& language) {
  const Terms& terms = TermsOf(language);
  const auto found = terms.find(term);
  // An empty text counts as missing, so that the fallback takes over.
  return found == terms.end() || found->second.empty() ? nullptr : &found->second;
}

std::string TranslateInto(std::string_view term, const Language& language) {
  const std::string* english = FindText(term, kEnglish);
  // Noted even when the wanted language has a text, because only English decides what counts as
  // missing.
  if (!english && !term.empty()) s_state->missingTerms.emplace(term);
  if (const std::string* text = FindText(term, language)) return *text;
  return english ? *english : std::string(term);
}

}  // namespace

void Localization::Install(std::string_view localeName) {
  s_state->system = LanguageOfLocale(localeName);
  // Null when the saved name is not on the list; the system's language then applies. Listeners are
  // not told.
  const Language* chosen = FindLanguage(Prefs::GetString(kLanguageKey));
  s_state->current = chosen ? chosen : s_state->system;
}

const std::vector<Language>& Localization::Languages() { return s_state->languages; }

const Language* Localization::FindLanguage(std::string_view name) {
  const auto found = std::ranges::find(Languages(), name, &Language::name);
  return found == Languages().end() ? nullptr : &*found;
}

const Language& Localization::SystemLanguage() { return *s_state->system; }
const Language& Localization::CurrentLanguage() { return *s_state->current; }

void Localization::SetLanguage(std::string_view name) {
  const Language* language = FindLanguage(name);
  if (!language) return;
  Prefs::SetString(kLanguageKey, language->name);
  Prefs::Save();
  // Compares names, not pointers: kEnglish and an "English" from the list are separate objects but
  // the same language. The exchange comes first, so listeners already see the new language.
  if (std::exchange(s_state->current, language)->name != language->name) s_onLanguageChanged();
}

Event<>& Localization::OnLanguageChanged() { return s_onLanguageChanged; }

std::string Localization::Translate(std::string_view term) {
  return TranslateInto(term, CurrentLanguage());
}

std::string Localization::Translate(std::string_view term, std::string_view language) {
  const Language* found = FindLanguage(language);
  return TranslateInto(term, found ? *found : kEnglish);
}

bool Localization::HasTerm(std::string_view term) { return FindText(term, kEnglish) != nullptr; }

std::vector<std::string> Localization::Terms() {
  std::vector<std::string> terms;
  for (const auto& [term, text] : TermsOf(kEnglish)) terms.push_back(term);
  return terms;
}
const std::set<std::string>& Localization::MissingTerms() { return s_state->missingTerms; }

}  // namespace engine
