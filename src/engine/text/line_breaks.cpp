#include "engine/text/line_breaks.h"

#include <glib.h>

#include <algorithm>
#include <string>

#include "engine/text/unicode.h"

namespace engine {
namespace {

// The text's letters, and the byte at which each begins with the text's end after the last.
struct Letters {
  std::u32string codes;
  std::vector<size_t> bytes;
};

// Letters from `first` up to `last`.
struct LetterRange {
  size_t first = 0;
  size_t last = 0;
};
using LetterRanges = std::vector<LetterRange>;

Letters LettersOf(std::string_view text) {
  Letters letters;
  const char* const start = text.data();
  for (const char* at = start; at < start + text.size(); at = g_utf8_next_char(at)) {
    letters.codes += g_utf8_get_char(at);
    letters.bytes.push_back(static_cast<size_t>(at - start));
  }
  letters.bytes.push_back(text.size());
  return letters;
}

// Each longest run of letters that `belongs` takes.
template <class Belongs>
LetterRanges RunsOf(const std::u32string& letters, Belongs belongs) {
  LetterRanges runs;
  for (size_t at = 0; at < letters.size();) {
    if (!belongs(letters[at])) {
      ++at;
      continue;
    }
    const size_t first = at;
    while (at < letters.size() && belongs(letters[at])) ++at;
    runs.push_back({first, at});
  }
  return runs;
}

bool IsKatakana(char32_t letter) {
  constexpr char32_t kProlongedSound = 0x30FC;  // "ー", common to both kana.
  return letter == kProlongedSound || g_unichar_get_script(letter) == G_UNICODE_SCRIPT_KATAKANA;
}

bool IsJapaneseLetter(char32_t letter) {
  const GUnicodeScript script = g_unichar_get_script(letter);
  return IsKatakana(letter) || script == G_UNICODE_SCRIPT_HIRAGANA ||
         script == G_UNICODE_SCRIPT_HAN;
}

bool IsPunctuation(char32_t letter) { return g_unichar_ispunct(letter); }

// Japanese writes a foreign word in katakana, without spaces around it; it stays whole as an
// English word does. Between ideographs and hiragana a line may break anywhere.
void AddKatakanaWords(const std::u32string& letters, LetterRanges& whole) {
  std::ranges::copy(RunsOf(letters, IsKatakana), std::back_inserter(whole));
}

// Korean puts a space between its words and breaks a line only there, where Unicode lets it
// break between any two syllables. A word is all that stands between spaces, with the digits
// and signs written onto it ("50개를").
void AddKoreanWords(const std::u32string& letters, LetterRanges& whole) {
  for (const LetterRange& word : RunsOf(letters, [](char32_t c) { return !IsSpace(c); })) {
    const std::u32string_view wordLetters(&letters[word.first], word.last - word.first);
    if (std::ranges::any_of(wordLetters, IsHangul)) whole.push_back(word);
  }
}

// A number reads as one with the counter written after it ("120点", "1本").
void AddNumbersWithCounters(const std::u32string& letters, LetterRanges& whole) {
  for (const LetterRange& number : RunsOf(letters, IsDigit)) {
    if (number.last < letters.size() && IsJapaneseLetter(letters[number.last])) {
      whole.push_back({number.first, number.last + 1});
    }
  }
}

// A paragraph's last line holds at least its last two letters and the stops after them, so that
// a kana never stands there alone with its stop ("ん。"); the line before gives up a letter.
void AddParagraphEnds(const std::u32string& letters, LetterRanges& whole) {
  for (const LetterRange& paragraph : RunsOf(letters, [](char32_t c) { return c != '\n'; })) {
    size_t end = paragraph.last;
    while (end > paragraph.first && IsSpace(letters[end - 1])) --end;
    size_t afterLetters = end;
    while (afterLetters > paragraph.first && IsPunctuation(letters[afterLetters - 1])) {
      --afterLetters;
    }
    if (afterLetters - paragraph.first < 2 || !IsJapaneseLetter(letters[afterLetters - 1]) ||
        IsSpace(letters[afterLetters - 2])) {
      continue;
    }
    whole.push_back({afterLetters - 2, end});
  }
}

// In bytes, with overlapping ranges joined; a range of one letter has no break inside to forbid.
std::vector<ByteRange> JoinedInBytes(LetterRanges whole, const std::vector<size_t>& bytes) {
  std::ranges::sort(whole, {}, &LetterRange::first);
  std::vector<ByteRange> joined;
  for (const auto& [first, last] : whole) {
    if (last - first < 2) continue;
    if (!joined.empty() && bytes[first] < joined.back().end) {
      joined.back().end = std::max(joined.back().end, bytes[last]);
    } else {
      joined.push_back({bytes[first], bytes[last]});
    }
  }
  return joined;
}

}  // namespace

std::vector<ByteRange> StretchesKeptWhole(std::string_view text, std::string_view language) {
  const Letters letters = LettersOf(text);
  LetterRanges whole;
  AddKatakanaWords(letters.codes, whole);
  AddKoreanWords(letters.codes, whole);
  if (language.starts_with("ja")) {
    AddNumbersWithCounters(letters.codes, whole);
    AddParagraphEnds(letters.codes, whole);
  }
  return JoinedInBytes(std::move(whole), letters.bytes);
}

}  // namespace engine
