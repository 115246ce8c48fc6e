#pragma once

#include "engine/text/localization.h"
#include "engine/ui/text.h"

// Chinese and Japanese draw the same characters differently, so a text that is not in the game's
// language has to say which it is in. An unknown name stands for the game's.
inline void UseFontOf(std::string_view languageName, engine::Text& text) {
  const engine::Language* language = engine::Localization::FindLanguage(languageName);
  engine::TextStyle style = text.Style();
  style.language = language ? language->code : "";
  text.SetStyle(style);
}
