#include "engine/render/pixel_rows.h"

#include <cstring>

namespace engine {
namespace {

// The compiler's portable vectors, which become SSE2 or NEON.
using Pixels = uint32_t __attribute__((vector_size(16)));
using Channels = uint16_t __attribute__((vector_size(16)));
using PixelPairs = uint64_t __attribute__((vector_size(16)));

constexpr int kGroup = 4;
constexpr Pixels kLanes{0, 1, 2, 3};
constexpr Pixel kNoTint = 0xffffffff;
constexpr uint64_t kAlphaOfPair = 0xff000000ff000000;

template <class T>
T Load(const Pixel* from) {
  T value;
  std::memcpy(&value, from, sizeof value);
  return value;
}
void Store(Pixel* to, Pixels pixels) { std::memcpy(to, &pixels, sizeof pixels); }
Pixels Repeat(Pixel pixel) { return Pixels{} + pixel; }

// Each channel gets sixteen bits, so that it can be multiplied.
Channels RedBlue(Pixels pixels) { return Channels(pixels) & 0xff; }
Channels AlphaGreen(Pixels pixels) { return Channels(pixels) >> 8; }
Pixels Join(Channels redBlue, Channels alphaGreen) { return Pixels(redBlue | alphaGreen << 8); }
Channels ForEachChannel(Pixels bytes) { return Channels(bytes | bytes << 16); }

// a * b / 255, rounded.
Channels Multiply(Channels a, Channels b) {
  const Channels product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

Pixels Tint(Pixels pixels, Pixels tint) {
  return Join(Multiply(RedBlue(pixels), RedBlue(tint)),
              Multiply(AlphaGreen(pixels), AlphaGreen(tint)));
}

Pixels Over(Pixels above, Pixels below) {
  const Channels through = ForEachChannel(~above >> 24);
  return above + Join(Multiply(RedBlue(below), through), Multiply(AlphaGreen(below), through));
}

void BlendGroup(Pixel* target, Pixels pixels) {
  const auto pairs = PixelPairs(pixels);
  if ((pairs[0] & pairs[1] & kAlphaOfPair) == kAlphaOfPair) {
    Store(target, pixels);
  } else if ((pairs[0] | pairs[1]) != 0) {
    Store(target, Over(pixels, Load<Pixels>(target)));
  }
}

// `fetch(first, last)` gives the group that starts at `first`; no pixel after `last` is used.
template <class Fetch>
void BlendRow(Pixel* target, int count, Pixel tint, Fetch fetch) {
  const auto tinted = [&](int first, int last) {
    const Pixels pixels = fetch(first, last);
    return tint == kNoTint ? pixels : Tint(pixels, Repeat(tint));
  };
  int x = 0;
  for (; x + kGroup <= count; x += kGroup) BlendGroup(target + x, tinted(x, x + kGroup - 1));
  if (x < count) BlendGroup(target + x, tinted(x, count - 1) & Pixels(kLanes < Repeat(count - x)));
}

// Steps along one axis of a bitmap in 16.16 fixed point, counted from its frame.
class Stepper {
 public:
  Stepper(float from, float to, int count, int length)
      : m_start(Fixed(from, length)),
        m_step(count > 1 ? (Fixed(to, length) - m_start) / (count - 1) : 0),
        m_laneOffsets(kLanes * uint32_t(m_step)) {}

  int Whole(int index) const { return (m_start + index * m_step) >> 16; }
  Channels Fractions(int first) const {
    return ForEachChannel((m_laneOffsets + uint32_t(m_start + first * m_step)) >> 8 & 0xff);
  }

 private:
  static int Fixed(float position, int length) {
    constexpr float kHalfWeight = 1.0f / 512;
    const float framed = position + 0.5f + kHalfWeight;
    return static_cast<int>(std::min(length + 1 - kHalfWeight, std::max(0.0f, framed)) * 65536);
  }

  int m_start;
  int m_step;
  Pixels m_laneOffsets;
};

Channels Mix(Channels from, Channels to, Channels fraction) {
  return ((from << 8) + (to - from) * fraction) >> 8;
}

struct Neighbours {
  Pixels left;
  Pixels right;
};

Neighbours Gather(const Pixel* const (&at)[kGroup], int offset) {
  const auto pair = [&](int lane) { return Load<uint64_t>(at[lane] + offset); };
  const auto first = Pixels(PixelPairs{pair(0), pair(1)});
  const auto second = Pixels(PixelPairs{pair(2), pair(3)});
  return {__builtin_shufflevector(first, second, 0, 2, 4, 6),
          __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

}  // namespace

void FillRow(Pixel* target, int count, Pixel color) {
  BlendRow(target, count, kNoTint, [color](int, int) { return Repeat(color); });
}

void CopyRow(Pixel* target, int count, const Pixel* source, Pixel tint) {
  BlendRow(target, count, tint, [source](int first, int) { return Load<Pixels>(source + first); });
}

[[gnu::flatten]] void SampleRow(Pixel* target, int count, const Bitmap& source, Vec2 from, Vec2 to,
                                Pixel tint) {
  const Stepper u(from.x, to.x, count, source.Width());
  const Stepper v(from.y, to.y, count, source.Height());
  const Pixel* const corner = source.Row(-1) - 1;
  const int stride = source.Stride();

  BlendRow(target, count, tint, [&](int first, int last) {
    const Pixel* at[kGroup];
    for (int lane = 0; lane < kGroup; ++lane) {
      const int index = std::min(first + lane, last);
      at[lane] = corner + v.Whole(index) * stride + u.Whole(index);
    }
    const Neighbours upper = Gather(at, 0);
    const Neighbours lower = Gather(at, stride);
    const Channels across = u.Fractions(first);
    const Channels down = v.Fractions(first);
    const auto interpolate = [&](Channels (*half)(Pixels)) {
      return Mix(Mix(half(upper.left), half(upper.right), across),
                 Mix(half(lower.left), half(lower.right), across), down);
    };
    return Join(interpolate(RedBlue), interpolate(AlphaGreen));
  });
}

}  // namespace engine
