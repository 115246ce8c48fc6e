#include "engine/render/pixel_rows.h"

#include <random>

namespace engine {
namespace {

constexpr Pixel kNoTint = 0xffffffff;

// One pixel at a time, as plainly as the arithmetic can be put: 16.16 positions counted from the
// bitmap's frame, eight bits of each fraction, the upper pair mixed across before the two mixed
// down, then the tint and the blend over what is there.
class PlainFilter {
 public:
  static void SampleRow(Pixel* target, int count, const Bitmap& source, Vec2 from, Vec2 to,
                        Pixel tint) {
    const Axis u(from.x, to.x, count, source.Width());
    const Axis v(from.y, to.y, count, source.Height());
    for (int i = 0; i < count; ++i) {
      const int x = u.Whole(i) - 1;
      const int y = v.Whole(i) - 1;
      const Pixel sampled =
          Map2(Map2(source.Row(y)[x], source.Row(y)[x + 1], u.Fraction(i), Mix),
               Map2(source.Row(y + 1)[x], source.Row(y + 1)[x + 1], u.Fraction(i), Mix),
               v.Fraction(i), Mix);
      target[i] = Over(Map2(sampled, tint, 0, Multiply), target[i]);
    }
  }

 private:
  class Axis {
   public:
    Axis(float from, float to, int count, int length)
        : m_start(Fixed(from, length)),
          m_step(count > 1 ? (Fixed(to, length) - m_start) / (count - 1) : 0) {}
    int Whole(int i) const { return (m_start + i * m_step) >> 16; }
    int Fraction(int i) const { return (m_start + i * m_step) >> 8 & 0xff; }

   private:
    static int Fixed(float position, int length) {
      const float framed = std::clamp(position + 0.5f + 1.0f / 512, 0.0f, length + 1 - 1.0f / 512);
      return static_cast<int>(framed * 65536);
    }
    int m_start;
    int m_step;
  };

  static int Mix(int from, int to, int fraction) {
    return (from * 256 + (to - from) * fraction) >> 8;
  }
  static int Multiply(int a, int b, int) {
    const int product = a * b + 128;
    return (product + (product >> 8)) >> 8;
  }
  static Pixel Map2(Pixel a, Pixel b, int fraction, int (*f)(int, int, int)) {
    Pixel result = 0;
    for (const int shift : {0, 8, 16, 24}) {
      result |= Pixel(f(int(a >> shift & 0xff), int(b >> shift & 0xff), fraction)) << shift;
    }
    return result;
  }
  static Pixel Over(Pixel above, Pixel below) {
    const Pixel through = 255 - (above >> 24);
    return above + Map2(below, through * 0x01010101, 0, Multiply);
  }
};

// Premultiplied pixels of a few kinds, from a fixed seed.
Bitmap MakeSource(const std::string& kind, int width, int height) {
  std::mt19937 random(7);
  const auto byte = [&](int most) { return Pixel(random() % (most + 1)); };
  const auto pixel = [&](Pixel alpha) {
    return alpha << 24 | byte(alpha) << 16 | byte(alpha) << 8 | byte(alpha);
  };
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel& at = bitmap.Row(y)[x];
      if (kind == "opaque") at = pixel(255);
      if (kind == "translucent") at = pixel(byte(255));
      if (kind == "sparse") at = random() % 7 == 0 ? pixel(byte(255)) : 0;
      // Flat patches of colour, clear and opaque, with edges in both directions.
      if (kind == "patches")
        at = (x / 5 + y / 3) % 3 == 0 ? 0 : x / 5 % 2 ? 0xff102030 : 0x80402010;
    }
  }
  return bitmap;
}

struct Row {
  std::string name;
  int width;
  int height;
  Vec2 from;
  Vec2 to;
  int count;
};

// Upright rows shrink, enlarge and mirror; turned ones cross rows of the source. Counts leave
// every size of last group, and rows run along the frame and beyond the bitmap.
const Row kRows[] = {
    {"upright shrunk", 40, 12, {0.3f, 5.6f}, {39.1f, 5.6f}, 37},
    {"upright enlarged", 11, 6, {-0.5f, 2.25f}, {10.5f, 2.25f}, 30},
    {"upright mirrored", 40, 12, {39.5f, 3.3f}, {0.2f, 3.3f}, 23},
    {"upright along the top frame", 20, 8, {-0.5f, -0.5f}, {20.5f, -0.5f}, 24},
    {"upright along the bottom frame", 20, 8, {-0.5f, 8.5f}, {20.5f, 8.5f}, 19},
    {"upright beyond the bitmap", 20, 8, {-30, 40}, {60, 40}, 9},
    {"upright single pixel", 20, 8, {7.7f, 4.1f}, {7.7f, 4.1f}, 1},
    {"upright shrunk to a few pixels", 40, 8, {-0.5f, 8.5f}, {40.5f, 8.5f}, 6},
    {"upright on whole pixels", 20, 8, {2, 3}, {15, 3}, 14},
    {"turned", 40, 30, {1.2f, 3.4f}, {30.7f, 20.1f}, 33},
    {"turned steeply", 12, 40, {5, -0.5f}, {6.5f, 40.5f}, 28},
    {"turned to the corners", 16, 16, {-0.5f, 16.5f}, {16.5f, -0.5f}, 26},
    {"turned and short", 16, 16, {3.5f, 2}, {5, 4}, 2},
};

TEST(PixelRowsTest, SampleRowMatchesAPlainBilinearFilterPixelForPixel) {
  constexpr int kSpare = 5;
  const Pixel kTints[] = {kNoTint, 0xff80c040, 0x80808080};
  for (const std::string kind : {"opaque", "translucent", "sparse", "patches"}) {
    for (const Row& row : kRows) {
      const Bitmap source = MakeSource(kind, row.width, row.height);
      for (const Pixel tint : kTints) {
        SCOPED_TRACE(kind + ", " + row.name + ", tint " + std::to_string(tint));
        Bitmap fast(row.count + kSpare, 1);
        for (int x = 0; x < fast.Width(); ++x) fast.Row(0)[x] = 0xff000000 | Pixel(x * 0x0a0b0c);
        Bitmap plain = fast;
        SampleRow(fast.Row(0), row.count, source, row.from, row.to, tint);
        PlainFilter::SampleRow(plain.Row(0), row.count, source, row.from, row.to, tint);
        EXPECT_EQ(std::vector(fast.Row(0), fast.Row(0) + fast.Width()),
                  std::vector(plain.Row(0), plain.Row(0) + plain.Width()));
      }
    }
  }
}

}  // namespace
}  // namespace engine
