#pragma once

#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace sandbox {

// The phone's own words. They follow the desktop's language, as a phone's follow the phone's,
// whatever language the player picked in the game.
std::string Say(std::string_view term);

// With each "{0}" of the text given.
template <class... Args>
std::string Say(std::string_view term, const Args&... args) {
  return engine::Format(Say(term), args...);
}

}  // namespace sandbox
