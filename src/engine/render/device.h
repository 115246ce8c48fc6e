#pragma once

#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/vertex.h"

struct SDL_Window;

namespace engine {

// The few operations that all drawing comes down to, in pixels from the target's top left.
class Device {
 public:
  virtual ~Device() = default;

  // The target's present size.
  virtual PixelRect Area() const = 0;
  // Clears to black.
  virtual void BeginFrame() = 0;
  virtual void Present() = 0;
  // What was drawn since BeginFrame; call it before Present.
  virtual Bitmap ReadBack() = 0;

  virtual void Fill(const PixelRect& area, Color color) = 0;
  // Pixel for pixel.
  virtual void Copy(const Bitmap& bitmap, int left, int top, Color tint, const PixelRect& clip) = 0;
  // A triangle or a parallelogram, filtered. `uv` is in the bitmap's pixels.
  virtual void DrawPolygon(const Bitmap& bitmap, std::span<const Vertex> corners,
                           const PixelRect& clip) = 0;
};

// Null where there is no GPU.
std::unique_ptr<Device> MakeGpuDevice(SDL_Window& window);
std::unique_ptr<Device> MakeSoftwareDevice(SDL_Window& window);
std::unique_ptr<Device> MakeSoftwareDevice(int width, int height);

}  // namespace engine
