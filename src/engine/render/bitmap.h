#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Whole pixels, counted from the top left; `right` and `bottom` lie just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const PixelRect&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  PixelRect Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

// 0xAARRGGBB with the colour already multiplied by the alpha, so filtering leaves no dark fringes.
using Pixel = uint32_t;

inline Pixel ToPixel(Color color) {
  const float alpha = Clamp01(color.a) * 255;
  const auto channel = [alpha](float share) { return Pixel(Clamp01(share) * alpha + 0.5f); };
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

// Pixels inside a transparent frame one pixel wide, which gives a turned picture smooth edges.
class Bitmap {
 public:
  // No bitmap is made larger than every GPU's textures, frame included.
  static constexpr int kMaxSide = 4094;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  int Stride() const { return m_width + 2; }
  bool Empty() const { return m_pixels.empty(); }
  size_t Bytes() const { return m_pixels.size() * sizeof(Pixel); }

  // Row -1 and column -1 are the frame.
  Pixel* Row(int y) { return m_pixels.data() + ptrdiff_t{y + 1} * Stride() + 1; }
  const Pixel* Row(int y) const { return m_pixels.data() + ptrdiff_t{y + 1} * Stride() + 1; }

  // The copy that a device keeps in its own memory; it goes when the bitmap does.
  std::shared_ptr<void>& DeviceCopy() const { return m_deviceCopy; }

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<Pixel> m_pixels;
  mutable std::shared_ptr<void> m_deviceCopy;
};

// How much at either end of an axis keeps its shape, in pixels before and after resampling.
struct Caps {
  int sourceStart = 0;
  int sourceEnd = 0;
  int start = 0;
  int end = 0;

  auto operator<=>(const Caps&) const = default;
};

// Averages when it shrinks and interpolates when it enlarges. With caps it makes a nine-slice, as
// one bitmap that cannot show seams however it is drawn.
Bitmap Resample(const Bitmap& source, int width, int height, Caps across = {}, Caps down = {});

// How the channels of a 32-bit pixel go, from the highest byte to the lowest.
enum class ChannelOrder { Argb, Abgr };

// From pixels whose colour is not yet multiplied by their alpha.
Bitmap Premultiply(const uint32_t* pixels, int width, int height, int stride,
                   ChannelOrder order = ChannelOrder::Argb);

}  // namespace engine
