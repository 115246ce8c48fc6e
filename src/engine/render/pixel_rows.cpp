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

bool IsClear(Pixels pixels) {
  const auto pairs = PixelPairs(pixels);
  return (pairs[0] | pairs[1]) == 0;
}

// `fetch(first, last)` gives the group that starts at `first`; no pixel after `last` is used.
template <class Fetch>
void BlendRow(Pixel* target, int count, Pixel tint, Fetch fetch) {
  // Clear groups, which are most of a text's layers, need neither a tint nor a blend.
  const auto blend = [&](Pixel* at, Pixels pixels) {
    if (IsClear(pixels)) return;
    BlendGroup(at, tint == kNoTint ? pixels : Tint(pixels, Repeat(tint)));
  };
  int x = 0;
  for (; x + kGroup <= count; x += kGroup) blend(target + x, fetch(x, x + kGroup - 1));
  if (x < count) blend(target + x, fetch(x, count - 1) & Pixels(kLanes < Repeat(count - x)));
}

// Steps along one axis of a bitmap in 16.16 fixed point, counted from its frame.
class Stepper {
 public:
  Stepper(float from, float to, int count, int length)
      : m_start(Fixed(from, length)),
        m_step(count > 1 ? (Fixed(to, length) - m_start) / (count - 1) : 0),
        m_laneOffsets(kLanes * uint32_t(m_step)) {}

  int Whole(int index) const { return (m_start + index * m_step) >> 16; }
  // Whether every point lies at the same place, as the rows of an upright picture do down it.
  bool IsStill() const { return m_step == 0; }
  Pixels Wholes(int first, int last) const {
    if (last - first == kGroup - 1)
      return (m_laneOffsets + uint32_t(m_start + first * m_step)) >> 16;
    Pixels wholes;
    for (int lane = 0; lane < kGroup; ++lane) wholes[lane] = Whole(std::min(first + lane, last));
    return wholes;
  }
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

// The four source pixels around each point of a group.
struct Square {
  Neighbours upper;
  Neighbours lower;
};

Neighbours Gather(const Pixel* const (&at)[kGroup], int offset) {
  const auto pair = [&](int lane) { return Load<uint64_t>(at[lane] + offset); };
  const auto first = Pixels(PixelPairs{pair(0), pair(1)});
  const auto second = Pixels(PixelPairs{pair(2), pair(3)});
  return {__builtin_shufflevector(first, second, 0, 2, 4, 6),
          __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

Square GatherSquare(const Pixel* const (&at)[kGroup], int stride) {
  return {Gather(at, 0), Gather(at, stride)};
}

// Where each point's four neighbours are the same pixel, as in clear or flat stretches of a
// picture, mixing them would give that pixel back.
bool IsEven(const Square& square) {
  const Pixels pixel = square.upper.left;
  const auto same = PixelPairs((pixel == square.upper.right) & (pixel == square.lower.left) &
                               (pixel == square.lower.right));
  return (same[0] & same[1]) == ~uint64_t{0};
}

Pixels Interpolate(const Square& square, Channels across, Channels down) {
  if (IsEven(square)) return square.upper.left;
  const auto& [upper, lower] = square;
  const auto interpolate = [&](Channels (*half)(Pixels)) {
    return Mix(Mix(half(upper.left), half(upper.right), across),
               Mix(half(lower.left), half(lower.right), across), down);
  };
  return Join(interpolate(RedBlue), interpolate(AlphaGreen));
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

  // Most pictures are drawn upright, where the whole row samples the same two source rows.
  if (v.IsStill()) {
    const Pixel* const row = corner + v.Whole(0) * stride;
    const Channels down = v.Fractions(0);
    return BlendRow(target, count, tint, [&](int first, int last) {
      const Pixels columns = u.Wholes(first, last);
      const Pixel* const at[kGroup] = {row + columns[0], row + columns[1], row + columns[2],
                                       row + columns[3]};
      return Interpolate(GatherSquare(at, stride), u.Fractions(first), down);
    });
  }
  BlendRow(target, count, tint, [&](int first, int last) {
    const Pixel* at[kGroup];
    for (int lane = 0; lane < kGroup; ++lane) {
      const int index = std::min(first + lane, last);
      at[lane] = corner + v.Whole(index) * stride + u.Whole(index);
    }
    return Interpolate(GatherSquare(at, stride), u.Fractions(first), v.Fractions(first));
  });
}

}  // namespace engine
