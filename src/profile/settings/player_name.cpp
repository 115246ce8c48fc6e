/*
 * Cuts names to a width and trims them, working on whole code points so that no UTF-8 sequence is
 * split.
 */
#include "profile/settings/player_name.h"

#include "engine/text/unicode.h"

namespace {

std::u32string WithStandIns(std::string_view text) {
  std::u32string plain;
  for (const char32_t character : engine::DecodeUtf8(text)) {
    if (engine::NeedsSurrogatePair(character)) {
      plain += U"??";
    } else {
      plain += engine::IsPrivateUse(character) ? U'?' : character;
    }
  }
  return plain;
}

}  // namespace

std::string FitName(std::string_view text, int widthLimit) {
  constexpr char32_t kFirstWide = 256;
  std::u32string fitted;
  int width = 0;
  for (const char32_t character : WithStandIns(text)) {
    width += character < kFirstWide ? 1 : 2;
    // With a limit of 16, eight wide characters fit; a ninth would make 18 and ends the loop.
    // Whatever follows is dropped too, even a narrow character that would still fit.
    if (width > widthLimit) break;
    fitted += character;
  }
  return engine::EncodeUtf8(fitted);
}

std::string TrimName(std::string_view text) {
  const std::u32string characters = engine::DecodeUtf8(text);
  // A view into `characters`, which must outlive it. A name of nothing but white space comes out
  // empty.
  std::u32string_view name = characters;
  while (!name.empty() && engine::IsSpace(name.front())) name.remove_prefix(1);
  while (!name.empty() && engine::IsSpace(name.back())) name.remove_suffix(1);
  return engine::EncodeUtf8(name);
}
