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

// The two halves of the pixels as words, the halves swapped in the second. Put together, they
// answer for all four pixels at once without the pixels leaving their register, which taking
// the halves out one at a time can make the compiler do.
struct Halves {
  explicit Halves(Pixels pixels)
      : pairs(PixelPairs(pixels)), swapped(__builtin_shufflevector(pairs, pairs, 1, 0)) {}

  bool AreClear() const { return (pairs | swapped)[0] == 0; }
  bool AreOpaque() const { return ((pairs & swapped)[0] & kAlphaOfPair) == kAlphaOfPair; }

  PixelPairs pairs;
  PixelPairs swapped;
};

bool IsClear(Pixels pixels) { return Halves(pixels).AreClear(); }

void BlendGroup(Pixel* target, Pixels pixels) {
  const Halves halves(pixels);
  if (halves.AreOpaque()) {
    Store(target, pixels);
  } else if (!halves.AreClear()) {
    Store(target, Over(pixels, Load<Pixels>(target)));
  }
}

// `fetch(first, last)` gives the group that starts at `first`; no pixel after `last` is used.
template <class Fetch, class Blend>
void BlendEach(Pixel* target, int count, Fetch fetch, Blend blend) {
  int x = 0;
  for (; x + kGroup <= count; x += kGroup) blend(target + x, fetch(x, x + kGroup - 1));
  if (x < count) blend(target + x, fetch(x, count - 1) & Pixels(kLanes < Repeat(count - x)));
}

template <class Fetch>
void BlendRow(Pixel* target, int count, Pixel tint, Fetch fetch) {
  if (tint == kNoTint) return BlendEach(target, count, fetch, BlendGroup);
  // Clear groups, which are most of a text's layers, need no tint.
  BlendEach(target, count, fetch, [tints = Repeat(tint)](Pixel* at, Pixels pixels) {
    if (!IsClear(pixels)) BlendGroup(at, Tint(pixels, tints));
  });
}

using Points = RowSampler::Points;

// Steps along one axis of a bitmap in 16.16 fixed point, counted from its frame.
class Stepper {
 public:
  Stepper(float from, float to, int count, int length)
      : Stepper(Points{.start = Fixed(from, length), .count = count}, Fixed(to, length)) {}
  explicit Stepper(const Points& points)
      : m_points(points), m_laneOffsets(kLanes * uint32_t(points.step)) {}

  const Points& points() const { return m_points; }
  int Whole(int index) const { return Position(index) >> 16; }
  int Fraction(int index) const { return Position(index) >> 8 & 0xff; }
  // Whether every point lies at the same place, as they do down a row of an upright picture.
  bool IsStill() const { return m_points.step == 0; }

  Pixels Wholes(int first, int last) const {
    if (last - first == kGroup - 1) return (m_laneOffsets + uint32_t(Position(first))) >> 16;
    Pixels wholes;
    for (int lane = 0; lane < kGroup; ++lane) wholes[lane] = Whole(std::min(first + lane, last));
    return wholes;
  }
  Channels Fractions(int first) const {
    return ForEachChannel((m_laneOffsets + uint32_t(Position(first))) >> 8 & 0xff);
  }

 private:
  Stepper(Points points, int end) : Stepper(WithStep(points, end)) {}

  static Points WithStep(Points points, int end) {
    points.step = points.count > 1 ? (end - points.start) / (points.count - 1) : 0;
    return points;
  }
  static int Fixed(float position, int length) {
    constexpr float kHalfWeight = 1.0f / 512;
    const float framed = position + 0.5f + kHalfWeight;
    return static_cast<int>(std::min(length + 1 - kHalfWeight, std::max(0.0f, framed)) * 65536);
  }
  int Position(int index) const { return m_points.start + index * m_points.step; }

  Points m_points;
  Pixels m_laneOffsets;
};

Channels Mix(Channels from, Channels to, Channels fraction) {
  return ((from << 8) + (to - from) * fraction) >> 8;
}

// Mixing a pixel with itself gives it back, which spares the work in clear and flat stretches.
Pixels Between(Pixels from, Pixels to, Channels fraction) {
  if (IsClear(from ^ to)) return from;
  return Join(Mix(RedBlue(from), RedBlue(to), fraction),
              Mix(AlphaGreen(from), AlphaGreen(to), fraction));
}

struct Neighbours {
  Pixels left;
  Pixels right;
};

Neighbours Gather(const Pixel* const (&at)[kGroup], int offset = 0) {
  const auto pair = [&](int lane) { return Load<uint64_t>(at[lane] + offset); };
  const auto first = Pixels(PixelPairs{pair(0), pair(1)});
  const auto second = Pixels(PixelPairs{pair(2), pair(3)});
  return {__builtin_shufflevector(first, second, 0, 2, 4, 6),
          __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

// Mixes across and then down, in the order that the rows of an upright picture are mixed, so
// that either way of drawing gives the same pixels.
Pixels Interpolate(const Neighbours& upper, const Neighbours& lower, Channels across,
                   Channels down) {
  const Pixels pixel = upper.left;
  if (IsClear((pixel ^ upper.right) | (pixel ^ lower.left) | (pixel ^ lower.right))) return pixel;
  const auto interpolate = [&](Channels (*half)(Pixels)) {
    return Mix(Mix(half(upper.left), half(upper.right), across),
               Mix(half(lower.left), half(lower.right), across), down);
  };
  return Join(interpolate(RedBlue), interpolate(AlphaGreen));
}

// Fills whole groups: past the last point, its pixel again.
void MixAcross(Pixel* into, const Pixel* row, const Stepper& u) {
  const int count = u.points().count;
  for (int first = 0; first < count; first += kGroup) {
    const Pixels columns = u.Wholes(first, std::min(first + kGroup - 1, count - 1));
    const Pixel* const at[kGroup] = {row + columns[0], row + columns[1], row + columns[2],
                                     row + columns[3]};
    const Neighbours neighbours = Gather(at);
    Store(into + first, Between(neighbours.left, neighbours.right, u.Fractions(first)));
  }
}

}  // namespace

void FillRow(Pixel* target, int count, Pixel color) {
  BlendRow(target, count, kNoTint, [color](int, int) { return Repeat(color); });
}

void CopyRow(Pixel* target, int count, const Pixel* source, Pixel tint) {
  BlendRow(target, count, tint, [source](int first, int) { return Load<Pixels>(source + first); });
}

void RowSampler::Start(const Bitmap& source) {
  m_source = &source;
  for (MixedRow& mixed : m_mixed) mixed.source = nullptr;
}

RowSampler::MixedRow* RowSampler::Find(const Pixel* row, const Points& across) {
  for (MixedRow& mixed : m_mixed) {
    if (mixed.source == row && mixed.across == across) return &mixed;
  }
  return nullptr;
}

RowSampler::MixedRow& RowSampler::Remix(const Pixel* row, const Points& across,
                                        const MixedRow* keep) {
  MixedRow& mixed = keep == &m_mixed[0] ? m_mixed[1] : m_mixed[0];
  mixed.source = row;
  mixed.across = across;
  mixed.pixels.resize((across.count + kGroup - 1) / kGroup * kGroup);
  MixAcross(mixed.pixels.data(), row, Stepper(across));
  return mixed;
}

[[gnu::flatten]] void RowSampler::Sample(Pixel* target, int count, Vec2 from, Vec2 to, Pixel tint) {
  const Stepper u(from.x, to.x, count, m_source->Width());
  const Stepper v(from.y, to.y, count, m_source->Height());
  const Pixel* const corner = m_source->Row(-1) - 1;
  const int stride = m_source->Stride();

  if (v.IsStill()) {
    const Pixel* const upperRow = corner + v.Whole(0) * stride;
    // On a source row, the row below it does not count.
    const Pixel* const lowerRow = v.Fraction(0) == 0 ? upperRow : upperRow + stride;
    const MixedRow* upper = Find(upperRow, u.points());
    if (!upper) upper = &Remix(upperRow, u.points(), Find(lowerRow, u.points()));
    const MixedRow* lower = Find(lowerRow, u.points());
    if (!lower) lower = &Remix(lowerRow, u.points(), upper);
    const Channels down = v.Fractions(0);
    return BlendRow(target, count, tint, [&](int first, int) {
      return Between(Load<Pixels>(upper->pixels.data() + first),
                     Load<Pixels>(lower->pixels.data() + first), down);
    });
  }
  BlendRow(target, count, tint, [&](int first, int last) {
    const Pixel* at[kGroup];
    for (int lane = 0; lane < kGroup; ++lane) {
      const int index = std::min(first + lane, last);
      at[lane] = corner + v.Whole(index) * stride + u.Whole(index);
    }
    return Interpolate(Gather(at), Gather(at, stride), u.Fractions(first), v.Fractions(first));
  });
}

}  // namespace engine
