/*
 * Converts text between UTF-8 and code points and classifies single code points, with GLib's
 * Unicode tables behind both.
 */
#include "engine/text/unicode.h"

#include <glib.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    // GLib takes a zero byte for the end of the text.
    const gunichar codePoint = text[0] ? g_utf8_get_char_validated(text.data(), text.size()) : 0;
    // GLib reports a bad or cut-off sequence as a number above the Unicode range, so this one
    // check covers it.
    const bool valid = g_unichar_validate(codePoint);
    codePoints += valid ? codePoint : kReplacement;
    // Only one byte is dropped after a failure, so a letter right after a stray byte is still
    // read.
    text.remove_prefix(valid ? g_unichar_to_utf8(codePoint, nullptr) : 1);
  }
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) {
    // GLib writes at most six bytes and no closing zero, hence the append by returned length.
    char bytes[6];
    const char32_t valid = g_unichar_validate(codePoint) ? codePoint : kReplacement;
    text.append(bytes, g_unichar_to_utf8(valid, bytes));
  }
  return text;
}

bool IsLetter(char32_t codePoint) { return g_unichar_isalpha(codePoint); }
bool IsDigit(char32_t codePoint) { return g_unichar_isdigit(codePoint); }
bool IsSpace(char32_t codePoint) { return g_unichar_isspace(codePoint); }
bool IsControl(char32_t codePoint) { return g_unichar_iscntrl(codePoint); }
bool IsPrivateUse(char32_t codePoint) { return g_unichar_type(codePoint) == G_UNICODE_PRIVATE_USE; }
bool IsHangul(char32_t codePoint) {
  return g_unichar_get_script(codePoint) == G_UNICODE_SCRIPT_HANGUL;
}

}  // namespace engine
