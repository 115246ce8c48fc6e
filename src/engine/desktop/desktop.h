#pragma once

#include "engine/core/owner.h"
#include "engine/engine.h"

namespace engine {

struct DesktopOptions {
  std::string title;
  std::string icon;  // The name of a sprite.
  EngineOptions engine;
  Action start;
};

// Plays in a window until it is closed, a signal asks to end, or the game quits. Throws
// std::runtime_error, with a message for the player, when it cannot start.
void RunOnDesktop(const DesktopOptions& options);

}  // namespace engine
