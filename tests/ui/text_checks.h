#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

// What a player finds wrong with the texts of one screen element as the frame shows it now. Each
// finding is a sentence that names the text, such as "HomeDialog/title \"Daily Bonus\" runs 24
// units under HomeDialog/tag".
namespace text_checks {

// Texts in `root` whose drawn lines, the letters and not the text's box, run under a picture
// drawn after them in `root`. A picture drawn before a text is the backdrop it sits on.
std::vector<std::string> TextsUnderPictures(const engine::Object& root);

// Texts in `root` shown in English where the present language has a text of its own: each is
// the English text of a term whose translation differs, and is no text of that language.
std::vector<std::string> EnglishTexts(const engine::Object& root);

// Texts in `root` drawn below 70 % of the size their style asks for, as shrinking to fit draws a
// text that its box cannot hold otherwise.
std::vector<std::string> SqueezedTexts(const engine::Object& root);

// Texts in `root` where a line that wrapping made ends inside a Korean word, which is written
// whole: each names the language and the two halves of the word.
std::vector<std::string> KoreanWordsBrokenAcrossLines(const engine::Object& root);

// All of the above; none without a root.
std::vector<std::string> Findings(const engine::Object* root);

}  // namespace text_checks
