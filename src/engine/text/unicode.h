#pragma once

#include <string>
#include <string_view>

namespace engine {

// Each byte that is not valid UTF-8, and each number that is no character, becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

// By Unicode's general categories.
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsSpace(char32_t codePoint);
bool IsControl(char32_t codePoint);
bool IsPrivateUse(char32_t codePoint);
// By Unicode's scripts.
bool IsHangul(char32_t codePoint);

// Whether UTF-16 needs a surrogate pair for it, as for most emoji.
constexpr bool NeedsSurrogatePair(char32_t codePoint) { return codePoint > 0xffff; }

}  // namespace engine
