/*
 * Checks which language is chosen from a locale or by name, and what Translate gives for each
 * term. The expected texts are parsed straight from the translation files, so the code under test
 * does not check itself.
 */
#include "engine/text/localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LocalizationTest = EngineTest;

// The shipped texts of one language, read without the code under test.
std::multimap<std::string, std::string> ShippedTexts(const std::string& code) {
  // A multimap keeps both texts when two files define one term. The test goes through every
  // English entry, so two that differ cannot both match.
  std::multimap<std::string, std::string> texts;
  std::error_code noSuchFolder;
  const auto folder = AssetsFolder() / "translations" / code;
  // With the error code, a language without a folder gives an empty result instead of an
  // exception.
  for (const auto& file : std::filesystem::directory_iterator(folder, noSuchFolder)) {
    texts.merge(nlohmann::json::parse(*ReadFile(file)).get<std::map<std::string, std::string>>());
  }
  return texts;
}

TEST_F(LocalizationTest, FollowsTheSystemLanguageUntilOneIsChosen) {
  const std::pair<const char*, const char*> kCodeOfLocale[] = {
      {"de_DE.UTF-8", "de"}, {"pt_BR", "pt"},    {"sv_FI@euro", "sv"},    {"nn_NO", "nb"},
      {"zh_SG", "zh-CN"},    {"zh_TW", "zh-TW"}, {"zh-Hant-HK", "zh-TW"}, {"th_TH", "en"},
      {"C", "en"},           {"", "en"},         {"fil_PH", "en"}};
  for (const auto& [locale, code] : kCodeOfLocale) {
    Localization::Install(locale);
    EXPECT_EQ(Localization::CurrentLanguage().code, code) << locale;
  }

  int changes = 0;
  Localization::OnLanguageChanged().Add(&m_owner, [&] { ++changes; });
  // Only the first call is a change from English, which the last locale above left: the second
  // repeats it and the third names an unknown language.
  for (const char* name : {"Korean", "Korean", "Klingon"}) Localization::SetLanguage(name);
  EXPECT_EQ(changes, 1);
  m_options.locale = "de_DE";
  Restart();
  // The chosen language outlasts the restart and wins over the new locale, while SystemLanguage
  // still follows that locale.
  EXPECT_EQ(Localization::CurrentLanguage().name, "Korean");
  EXPECT_EQ(Localization::SystemLanguage().name, "German");
}

TEST_F(LocalizationTest, EveryLanguageGivesItsOwnTextOrElseTheEnglishOne) {
  const auto english = ShippedTexts("en");
  ASSERT_FALSE(english.empty());
  ASSERT_EQ(Localization::Languages().size(), 17u);
  for (const Language& language : Localization::Languages()) {
    const auto own = ShippedTexts(language.code);
    for (const auto& [term, englishText] : english) {
      const auto found = own.find(term);
      const bool translated = language.code != "en" && found != own.end();
      EXPECT_EQ(Localization::Translate(term, language.name),
                translated ? found->second : englishText)
          << "two files may disagree on " << term << " in " << language.name;
    }
  }
  // Falling back to English does not count as a missing term.
  EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty());
}

TEST_F(LocalizationTest, AnUnknownTermShowsAsItselfAndIsRecorded) {
  // HasTerm only looks: this term is absent from the missing ones below, and so is the empty text,
  // which translates to itself.
  EXPECT_FALSE(Localization::HasTerm("Never asked"));
  EXPECT_EQ(Localization::Translate("No such term"), "No such term");
  EXPECT_EQ(Localization::Translate(""), "");
  EXPECT_THAT(Localization::MissingTerms(), testing::ElementsAre("No such term"));
  Restart();
  EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
