#pragma once

#include <string>
#include <string_view>

// How wide a name may be; a character beyond Latin-1 counts as two.
inline constexpr int kNameWidthLimit = 16;

// As much of the text as fits the width, with "?" for private-use characters and "??" for emoji.
std::string FitName(std::string_view text, int widthLimit = kNameWidthLimit);
// Without white space of any script at either end.
std::string TrimName(std::string_view text);
