#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace engine {

// Shows the phone screen, scaled to fit and letterboxed, in a window or in memory.
class Renderer {
 public:
  // Uses the GPU where there is one, and follows the window's size. The window must outlive it.
  // Throws std::runtime_error when nothing can draw there.
  explicit Renderer(SDL_Window& window);
  // In software, for a window that does not exist. SDL need not be initialised.
  Renderer(int width, int height);
  ~Renderer();

  // Draws and presents the scene as it is now. Call it also when the window was exposed.
  void Draw();
  // The same, unless neither the scene nor the window's size changed. Returns whether it drew.
  bool DrawIfChanged();

  // Spends a slice of what is left of a frame that began at `frameStart` and may last `period` on
  // pictures and fonts asked for ahead (PrepareToDraw, PrepareFonts). Returns whether any are
  // left.
  bool WorkAhead(std::chrono::steady_clock::time_point frameStart,
                 std::chrono::steady_clock::duration period);

  // These draw the scene first. Pixels count from the top left.
  Bitmap Capture();
  bool SavePng(const std::filesystem::path& path);
  Color PixelAt(int x, int y);

  // From a mouse position (from the window's top left) to screen pixels (y up).
  Vec2 WindowToScreen(Vec2 windowPoint) const;

  // How many threads beside the drawing one make missing bitmaps; by default a few, as the machine
  // allows. With none, each is made where the painting first needs it.
  void SetWorkerThreads(int threads);

  // For tests and benchmarks: the bitmaps that are kept, and how many were ever made.
  struct CacheUse {
    size_t bytes = 0;
    int64_t made = 0;
    size_t decodedBytes = 0;
    int64_t decodes = 0;
    int64_t madeAside = 0;  // By the worker threads.
  };
  CacheUse Cache() const;

 private:
  struct State;

  std::unique_ptr<State> m_state;
};

}  // namespace engine
