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

// Rows of a polygon, each `apart` from the one before.
struct Polygon {
  std::string name;
  int width;
  int height;
  Vec2 from;
  Vec2 to;
  int count;
  Vec2 apart;
  int rows;
};

// Upright pictures shrink, enlarge, mirror and flip, so that the rows below sample again the
// source rows that a row before them did, or skip some; turned ones cross rows of the source. The
// counts leave every size of last group, and rows run along the frame and beyond the bitmap.
const Polygon kPolygons[] = {
    {"upright shrunk", 40, 12, {0.3f, -0.5f}, {39.1f, -0.5f}, 37, {0, 1.11f}, 12},
    {"upright shrunk to half", 40, 12, {0.3f, 0.2f}, {39.1f, 0.2f}, 21, {0, 2.05f}, 6},
    {"upright enlarged", 11, 6, {-0.5f, -0.3f}, {10.5f, -0.3f}, 30, {0, 0.45f}, 15},
    {"upright mirrored", 40, 12, {39.5f, 3.3f}, {0.2f, 3.3f}, 23, {0, 0.9f}, 10},
    {"upright flipped", 20, 8, {-0.5f, 8.5f}, {20.5f, 8.5f}, 19, {0, -0.8f}, 12},
    {"upright on source rows", 20, 8, {2, -0.5f}, {15, -0.5f}, 14, {0, 1}, 10},
    {"upright and sliding", 20, 8, {0.2f, 1.2f}, {18.4f, 1.2f}, 10, {0.3f, 0.5f}, 10},
    {"upright shrunk to a few pixels", 40, 8, {-0.5f, 6.5f}, {40.5f, 6.5f}, 6, {0, 1}, 3},
    {"upright beyond the bitmap", 20, 8, {-30, 40}, {60, 40}, 9, {0, -10}, 6},
    {"upright single pixels", 20, 8, {7.7f, 4.1f}, {7.7f, 4.1f}, 1, {0, 0.6f}, 3},
    {"turned", 40, 30, {1.2f, 3.4f}, {30.7f, 20.1f}, 33, {-0.6f, 0.8f}, 8},
    {"turned steeply", 12, 40, {5, -0.5f}, {6.5f, 40.5f}, 28, {0.9f, 0.1f}, 6},
    {"turned to the corners", 16, 16, {-0.5f, 16.5f}, {16.5f, -0.5f}, 26, {0, 0}, 1},
    {"turned and short", 16, 16, {3.5f, 2}, {5, 4}, 2, {0.5f, 0.5f}, 4},
};

TEST(PixelRowsTest, SampledRowsMatchAPlainBilinearFilterPixelForPixel) {
  constexpr int kSpare = 5;
  const Pixel kTints[] = {kNoTint, 0xff80c040, 0x80808080};
  RowSampler sampler;
  for (const std::string kind : {"opaque", "translucent", "sparse", "patches"}) {
    for (const Polygon& polygon : kPolygons) {
      const Bitmap source = MakeSource(kind, polygon.width, polygon.height);
      for (const Pixel tint : kTints) {
        SCOPED_TRACE(kind + ", " + polygon.name + ", tint " + std::to_string(tint));
        Bitmap fast(polygon.count + kSpare, polygon.rows);
        for (int y = 0; y < fast.Height(); ++y) {
          for (int x = 0; x < fast.Width(); ++x) fast.Row(y)[x] = 0xff000000 | Pixel(x * 0x0a0b0c);
        }
        Bitmap plain = fast;
        sampler.Start(source);
        for (int y = 0; y < polygon.rows; ++y) {
          const Vec2 shift = polygon.apart * float(y);
          sampler.Sample(fast.Row(y), polygon.count, polygon.from + shift, polygon.to + shift,
                         tint);
          PlainFilter::SampleRow(plain.Row(y), polygon.count, source, polygon.from + shift,
                                 polygon.to + shift, tint);
          EXPECT_EQ(std::vector(fast.Row(y), fast.Row(y) + fast.Width()),
                    std::vector(plain.Row(y), plain.Row(y) + plain.Width()))
              << "row " << y;
        }
      }
    }
  }
}

// A bitmap that takes the place of one gone, as the next polygon's may, has rows of its own.
TEST(PixelRowsTest, ASamplerForgetsThePolygonBefore) {
  Bitmap source(8, 4, 0xff0000ff);
  Bitmap target(6, 1);
  RowSampler sampler;
  sampler.Start(source);
  sampler.Sample(target.Row(0), 6, {0.5f, 1.3f}, {6.5f, 1.3f}, kNoTint);
  for (int y = 0; y < source.Height(); ++y) std::fill_n(source.Row(y), source.Width(), 0xff00ff00);
  sampler.Start(source);
  sampler.Sample(target.Row(0), 6, {0.5f, 1.3f}, {6.5f, 1.3f}, kNoTint);
  EXPECT_THAT(std::vector(target.Row(0), target.Row(0) + 6), testing::Each(0xff00ff00));
}

}  // namespace
}  // namespace engine
