// Every language has every English term, in a file of the same area, with the same placeholders:
// "{0}", "#coin#" and the markup tags must all come through a translation unchanged in number.
// And each language speaks to the player in one voice, where its words show which.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <regex>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/text/unicode.h"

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

// One word of a text, as it was written, and whether a sentence begins with it.
struct Word {
  std::u32string text;
  bool startsSentence = false;
};

std::vector<Word> WordsOf(const std::string& text) {
  static constexpr std::u32string_view kSentenceEnds = U".!?:…。";
  std::vector<Word> words;
  bool sentenceStarts = true;
  Word* word = nullptr;
  for (const char32_t letter : engine::DecodeUtf8(text)) {
    if (engine::IsLetter(letter)) {
      if (!word) word = &words.emplace_back(Word{{}, sentenceStarts});
      word->text += letter;
      sentenceStarts = false;
    } else {
      word = nullptr;
      if (kSentenceEnds.find(letter) != kSentenceEnds.npos) sentenceStarts = true;
    }
  }
  return words;
}

// Enough for the scripts whose words are tested here: Latin and Cyrillic.
char32_t Lower(char32_t letter) {
  const bool latin =
      (letter >= U'A' && letter <= U'Z') || (letter >= U'À' && letter <= U'Þ' && letter != U'×');
  if (latin) return letter + 0x20;
  if (letter >= U'А' && letter <= U'Я') return letter + 0x20;
  return letter == U'Ё' ? U'ё' : letter;
}

std::u32string Lower(std::u32string word) {
  std::ranges::transform(word, word.begin(), [](char32_t letter) { return Lower(letter); });
  return word;
}

bool IsAny(const std::u32string& word, std::initializer_list<std::u32string_view> list) {
  return std::ranges::find(list, word) != list.end();
}

bool EndsInAny(const std::u32string& word, std::initializer_list<std::u32string_view> endings) {
  return std::ranges::any_of(endings, [&](std::u32string_view ending) {
    return word.size() > ending.size() && word.ends_with(ending);
  });
}

// The voice a language speaks in, and the words that would show the other one.
struct Voice {
  const char* code;
  const char* says;
  bool (*strays)(const Word&);
};

constexpr Voice kVoices[] = {
    {"fr", "tu",
     [](const Word& word) {
       const std::u32string lower = Lower(word.text);
       return IsAny(lower, {U"vous", U"votre", U"vos"}) || EndsInAny(lower, {U"ez"});
     }},
    // Lower-case "sie" and "ihr" are "she", "they" and "her"; a capital says "you" only inside a
    // sentence.
    {"de", "du",
     [](const Word& word) {
       return !word.startsSentence && IsAny(word.text, {U"Sie", U"Ihr", U"Ihre", U"Ihren", U"Ihrem",
                                                        U"Ihrer", U"Ihres", U"Ihnen"});
     }},
    {"ru", "вы",
     [](const Word& word) {
       const std::u32string lower = Lower(word.text);
       return IsAny(lower,
                    {U"ты", U"тебя", U"тебе", U"тобой", U"твой", U"твоя", U"твоё", U"твое", U"твои",
                     U"твою", U"твоего", U"твоему", U"твоим", U"твоими", U"твоих", U"твоей"}) ||
              EndsInAny(lower, {U"ешь", U"ёшь", U"ишь"});
     }},
    {"tr", "sen",
     [](const Word& word) {
       return IsAny(Lower(word.text),
                    {U"siz", U"sizi", U"size", U"sizin", U"sizinle", U"sizde", U"sizden"});
     }},
    {"es", "tú",
     [](const Word& word) {
       return IsAny(Lower(word.text), {U"usted", U"ustedes"});
     }},
    {"nl", "je",
     [](const Word& word) {
       return IsAny(Lower(word.text), {U"u", U"uw"});
     }},
};

// Words that look like a marker of the other voice and are none.
const std::map<std::string, std::set<std::u32string>> kNotMarkers = {
    {"fr", {U"chez", U"assez"}},  // A preposition and "enough", not orders.
    {"ru", {U"лишь"}},            // "Only", not a verb.
};

// Texts that mean the other voice.
const std::set<std::pair<std::string, std::string>> kMeant = {
    // The player writes it to a friend, and friends say ты.
    {"ru", "ShareMessageContent"},
};

// The words of a text that speak in the other voice.
std::vector<std::string> Strays(const Voice& voice, const std::string& text) {
  const auto notMarkers = kNotMarkers.find(voice.code);
  std::vector<std::string> strays;
  for (const Word& word : WordsOf(text)) {
    if (notMarkers != kNotMarkers.end() && notMarkers->second.contains(Lower(word.text))) continue;
    if (voice.strays(word)) strays.push_back(engine::EncodeUtf8(word.text));
  }
  return strays;
}

const Voice& VoiceOf(std::string_view code) {
  return *std::ranges::find(kVoices, code, &Voice::code);
}

TEST(Translations, EachLanguageSpeaksToThePlayerInOneVoice) {
  for (const Voice& voice : kVoices) {
    const std::map<std::string, Terms> areas = AreasOf(voice.code);
    ASSERT_FALSE(areas.empty()) << voice.code;
    for (const auto& [area, terms] : areas) {
      for (const auto& [term, text] : terms) {
        if (kMeant.contains({voice.code, term})) continue;
        EXPECT_THAT(Strays(voice, text), testing::IsEmpty())
            << voice.code << "/" << area << " \"" << term << "\" does not say " << voice.says
            << ": " << text;
      }
    }
  }
}

TEST(Translations, TheVoiceCheckTellsAMarkerFromALookAlike) {
  const struct {
    const char* code;
    const char* text;
    std::vector<std::string> strays;
  } cases[] = {
      {"fr", "Votre partie vous attend.", {"Votre", "vous"}},
      {"fr", "Achetez-la chez nous, c’est assez.", {"Achetez"}},
      {"fr", "Ta partie t’attend telle que tu l’as laissée.", {}},
      {"de", "Sie sammeln Sterne. Wie möchten Sie heißen?", {"Sie"}},
      {"de", "Danke, dass Ihnen Ihr Spiel gefällt: Sie gewinnen.", {"Ihnen", "Ihr"}},
      {"ru", "Ты можешь лишь раз. Твой ход!", {"Ты", "можешь", "Твой"}},
      {"ru", "Вы можете играть лишь раз.", {}},
      {"tr", "Oyununuz sizi bekliyor.", {"sizi"}},
      {"nl", "Uw spel wacht op je.", {"Uw"}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Strays(VoiceOf(each.code), each.text), each.strays) << each.code << ": " << each.text;
  }
}

}  // namespace
