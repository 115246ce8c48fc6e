#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Asks for the fonts of these languages, in every weight, to be found in the time that frames
// leave over, so that the first text of each does not wait while they are looked for.
void PrepareFonts(std::vector<std::string> languages);
// Looks for them while `hasTime` says so. Returns whether any are left.
bool PrepareFontsAhead(const std::function<bool()>& hasTime);
bool HasFontsToPrepare();

}  // namespace engine
