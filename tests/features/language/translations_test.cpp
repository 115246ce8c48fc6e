// Every language has every English term, in a file of the same area, with the same placeholders:
// "{0}", "#coin#" and the markup tags must all come through a translation unchanged in number.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <regex>

#include "engine/core/assets.h"
#include "engine/core/files.h"

namespace {

namespace fs = std::filesystem;
using Terms = std::map<std::string, std::string>;

fs::path Folder() { return engine::AssetsFolder() / "translations"; }

Terms Read(const fs::path& file) {
  const auto json = nlohmann::json::parse(engine::ReadFile(file).value_or(""), nullptr, false);
  return json.is_object() ? json.get<Terms>() : Terms{};
}

std::map<std::string, Terms> AreasOf(const std::string& code) {
  std::map<std::string, Terms> areas;
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(Folder() / code, none)) {
    if (entry.path().extension() == ".json") areas[entry.path().filename()] = Read(entry.path());
  }
  return areas;
}

// Sorted, so that only their number and kind count, not where the language puts them.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d+\}|#[A-Za-z]+#|</?[a-z]+(=[^>]*)?>)");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
       it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

std::vector<std::string> LanguageCodes() {
  std::vector<std::string> codes;
  const auto list =
      nlohmann::json::parse(engine::ReadFile(Folder() / "languages.json").value_or("[]"));
  for (const auto& language : list) codes.push_back(language.at("code"));
  return codes;
}

TEST(Translations, EveryLanguageHasEveryTermWithItsPlaceholders) {
  const std::map<std::string, Terms> english = AreasOf("en");
  ASSERT_FALSE(english.empty());
  for (const std::string& code : LanguageCodes()) {
    if (code == "en") continue;
    SCOPED_TRACE(code);
    const std::map<std::string, Terms> translated = AreasOf(code);
    for (const auto& [area, terms] : english) {
      const auto file = translated.find(area);
      if (file == translated.end()) {
        ADD_FAILURE() << code << " has no " << area;
        continue;
      }
      for (const auto& [term, text] : terms) {
        const auto found = file->second.find(term);
        if (found == file->second.end() || found->second.empty()) {
          ADD_FAILURE() << code << "/" << area << " lacks \"" << term << '"';
        } else if (Placeholders(found->second) != Placeholders(text)) {
          ADD_FAILURE() << code << "/" << area << " changes the placeholders of \"" << term
                        << "\": " << found->second;
        }
      }
      for (const auto& [term, text] : file->second) {
        EXPECT_TRUE(terms.contains(term))
            << code << "/" << area << " has \"" << term << "\", which English no longer has";
      }
    }
  }
}

TEST(Translations, ThePlaceholderCheckSeesWhatATranslationLost) {
  EXPECT_EQ(Placeholders("#coin# +{0}"), Placeholders("+{0} #coin#"));
  EXPECT_NE(Placeholders("{0} of {1}"), Placeholders("{0} of {0}"));
  EXPECT_NE(Placeholders("<color=#ff0000>{0}</color>"), Placeholders("{0}"));
  EXPECT_NE(Placeholders("#BundleName#"), Placeholders("#Bundle#x"));
}

}  // namespace
