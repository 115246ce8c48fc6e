#include "engine/render/bitmap.h"

#include <span>

namespace engine {
namespace {

constexpr uint32_t kEvenBytes = 0x00ff00ff;
constexpr int kWholeWeight = 256;

// For each new pixel of an axis, the source pixels that it mixes.
class AxisFilter {
 public:
  struct Taps {
    int first = 0;
    std::span<const uint32_t> weights;
  };

  AxisFilter(int sourceLength, int length, Caps caps) {
    const int start = std::clamp(caps.start, 0, length);
    const int end = std::clamp(caps.end, 0, length - start);
    AddStretch(0, caps.sourceStart, start, sourceLength);
    AddStretch(caps.sourceStart, sourceLength - caps.sourceEnd, length - start - end, sourceLength);
    AddStretch(sourceLength - caps.sourceEnd, sourceLength, end, sourceLength);
  }

  Taps operator[](int index) const {
    const Entry& entry = m_entries[index];
    return {entry.first, {m_weights.data() + entry.offset, entry.count}};
  }

 private:
  struct Entry {
    int first = 0;
    size_t offset = 0;
    size_t count = 0;
  };

  void AddStretch(int from, int to, int count, int sourceLength) {
    from = std::clamp(from, 0, sourceLength - 1);
    to = std::clamp(to, from + 1, sourceLength);
    for (int i = 0; i < count; ++i) {
      const double step = double(to - from) / count;
      const double centre = from + (i + 0.5) * step;
      const double reach = std::max(step, 1.0) / 2;
      AddPixel(std::max<double>(centre - reach, from), std::min<double>(centre + reach, to));
    }
  }

  // Rounding the running total makes the weights add up exactly, so flat areas stay flat.
  void AddPixel(double from, double to) {
    Entry entry{.first = static_cast<int>(from), .offset = m_weights.size()};
    for (long given = 0; given < kWholeWeight; ++entry.count) {
      const double covered = std::min(entry.first + entry.count + 1.0, to) - from;
      const long total = std::lround(kWholeWeight * covered / (to - from));
      m_weights.push_back(total - given);
      given = total;
    }
    m_entries.push_back(entry);
  }

  std::vector<Entry> m_entries;
  std::vector<uint32_t> m_weights;
};

// A weighted sum of pixels, two channels to a word.
struct Mix {
  uint32_t redBlue = 0x00800080;
  uint32_t alphaGreen = 0x00800080;

  void Add(Pixel pixel, uint32_t weight) {
    redBlue += (pixel & kEvenBytes) * weight;
    alphaGreen += (pixel >> 8 & kEvenBytes) * weight;
  }
  Pixel Result() const { return (redBlue >> 8 & kEvenBytes) | (alphaGreen & ~kEvenBytes); }
};

}  // namespace

// The spare pixels at the end let the row loops work in whole groups.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(width), m_height(height), m_pixels(size_t(width + 2) * (height + 2) + 4) {
  if (fill == 0) return;
  for (int y = 0; y < height; ++y) std::fill_n(Row(y), width, fill);
}

Bitmap Resample(const Bitmap& source, int width, int height, Caps across, Caps down) {
  const int sourceWidth = source.Width();
  const AxisFilter columns(sourceWidth, width, across);
  const AxisFilter rows(source.Height(), height, down);
  Bitmap result(width, height);
  std::vector<Mix> mixes(sourceWidth);
  std::vector<Pixel> mixedRow(sourceWidth);

  for (int y = 0; y < height; ++y) {
    std::ranges::fill(mixes, Mix{});
    int sourceY = rows[y].first;
    for (const uint32_t weight : rows[y].weights) {
      const Pixel* row = source.Row(sourceY++);
      for (int x = 0; x < sourceWidth; ++x) mixes[x].Add(row[x], weight);
    }
    std::ranges::transform(mixes, mixedRow.begin(), &Mix::Result);

    Pixel* target = result.Row(y);
    for (int x = 0; x < width; ++x) {
      Mix mix;
      const Pixel* pixel = &mixedRow[columns[x].first];
      for (const uint32_t weight : columns[x].weights) mix.Add(*pixel++, weight);
      target[x] = mix.Result();
    }
  }
  return result;
}

Bitmap Premultiply(const uint32_t* pixels, int width, int height, int stride) {
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y, pixels += stride) {
    std::transform(pixels, pixels + width, result.Row(y), [](uint32_t straight) {
      const uint32_t alpha = straight >> 24;
      const auto channel = [&](int shift) {
        const uint32_t product = (straight >> shift & 0xff) * alpha + 128;
        return (product + (product >> 8)) >> 8 << shift;
      };
      return alpha << 24 | channel(16) | channel(8) | channel(0);
    });
  }
  return result;
}

}  // namespace engine
