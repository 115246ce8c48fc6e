#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

// The connection to the desktop's display.
class Display {
 public:
  // Throws std::runtime_error, with a message for the player, when there is none.
  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The largest size of that shape, and no larger than it, at which a window is seen whole.
  Vec2 Fit(Vec2 size) const;
};

class Window {
 public:
  // Resizable. `icon` is the name of a sprite. Throws std::runtime_error.
  Window(const std::string& title, const std::string& icon, Vec2 size);

  SDL_Window& Handle() const { return *m_handle; }

 private:
  void SetIcon(const std::string& sprite);

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_handle;
};

}  // namespace engine
