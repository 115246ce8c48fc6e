/*
 * Connects to the desktop's display through SDL and opens the game's window on it. A Display must
 * exist before a Window, since its constructor picks the video driver and starts SDL's video part,
 * which its destructor shuts down. Fit gives a size that suits the screen, for the caller to pass
 * to a Window.
 */
#include "engine/desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kShortestSide = 180;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

}  // namespace

Display::Display() {
  // Left to itself SDL ends up with a driver that shows nothing, and the game would run unseen.
  if (!IsSet("SDL_VIDEODRIVER")) {
    // This priority beats even the environment variable, hence the check above.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_OVERRIDE);
  }
  // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(
        fmt::format("There is no display to open a window on; check DISPLAY ({})", SDL_GetError()));
  }
}

Display::~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// With 1920x1040 usable, 1080x1920 is scaled by min(1, 1.6, 0.4875) to about 526x936.
Vec2 Display::Fit(Vec2 size) const {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size / 2;
  return size *
         std::min({1.0f, room.w * kShareOfDisplay / size.x, room.h * kShareOfDisplay / size.y});
}

Window::Window(const std::string& title, const std::string& icon, Vec2 size)
    : m_handle(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::lround(size.x), std::lround(size.y),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               SDL_DestroyWindow) {
  if (!m_handle) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(m_handle.get(), kShortestSide, kShortestSide);
  SetIcon(icon);
}

void Window::SetIcon(const std::string& sprite) {
  const std::filesystem::path file = AssetsFolder() / "art" / (sprite + ".png");
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.c_str()),
                                                                     SDL_FreeSurface);
  // A missing icon is only logged, so the window still opens.
  if (!picture) return LogWarning("The window's icon is missing: " + file.string());
  SDL_SetWindowIcon(m_handle.get(), picture.get());
}

}  // namespace engine
