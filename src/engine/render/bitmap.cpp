#include "engine/render/bitmap.h"

#include <cstring>
#include <functional>
#include <span>
#include <utility>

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

  AxisFilter(int sourceLength, int length, Caps caps) : m_sourceLength(sourceLength) {
    const int start = std::clamp(caps.start, 0, length);
    const int end = std::clamp(caps.end, 0, length - start);
    AddStretch(0, caps.sourceStart, start, sourceLength);
    AddStretch(caps.sourceStart, sourceLength - caps.sourceEnd, length - start - end, sourceLength);
    AddStretch(sourceLength - caps.sourceEnd, sourceLength, end, sourceLength);
    Pad();
  }

  // Whether every new pixel is the source pixel at its place.
  bool IsIdentity() const {
    if (std::ssize(m_entries) != m_sourceLength) return false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
      if (m_entries[i].first != int(i) || m_entries[i].count != 1) return false;
    }
    return true;
  }

  Taps operator[](int index) const {
    const Entry& entry = m_entries[index];
    return {entry.first, {m_weights.data() + entry.offset, entry.count}};
  }

  // Every new pixel's taps, padded to the same count with weightless repeats of its first, so
  // that four pixels can be mixed in step: `Tap(index, tap)` is a source index and its weight.
  int MostTaps() const { return m_mostTaps; }
  std::pair<int, uint16_t> Tap(int index, int tap) const {
    const size_t at = size_t(index) * m_mostTaps + tap;
    return {m_paddedSources[at], m_paddedWeights[at]};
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

  void Pad() {
    for (const Entry& entry : m_entries) {
      for (int tap = 0; tap < m_mostTaps; ++tap) {
        const bool real = size_t(tap) < entry.count;
        m_paddedSources.push_back(real ? entry.first + tap : entry.first);
        m_paddedWeights.push_back(real ? static_cast<uint16_t>(m_weights[entry.offset + tap]) : 0);
      }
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
    m_mostTaps = std::max(m_mostTaps, static_cast<int>(entry.count));
  }

  int m_sourceLength;
  int m_mostTaps = 0;
  std::vector<int> m_paddedSources;
  std::vector<uint16_t> m_paddedWeights;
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

namespace {

// Four pixels with two channels to a word, as the compiler's portable vectors.
using Quad = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
constexpr int kQuad = 4;

// Each row of the result is a weighted sum of whole rows, mixed four pixels at a time. The weights
// add up to 256, so no channel's sum outgrows its sixteen bits.
void MixRows(const AxisFilter::Taps& taps, const std::function<const Pixel*(int)>& rowAt, int width,
             std::vector<const Pixel*>& rows, Pixel* target) {
  rows.clear();
  for (int y = taps.first; y < taps.first + std::ssize(taps.weights); ++y) rows.push_back(rowAt(y));
  int x = 0;
  for (; x + kQuad <= width; x += kQuad) {
    Lanes redBlue = Lanes{} + 128;
    Lanes alphaGreen = Lanes{} + 128;
    for (size_t tap = 0; tap < rows.size(); ++tap) {
      Quad pixels;
      std::memcpy(&pixels, rows[tap] + x, sizeof pixels);
      const auto weight = static_cast<uint16_t>(taps.weights[tap]);
      redBlue += Lanes(pixels & kEvenBytes) * weight;
      alphaGreen += Lanes(pixels >> 8 & kEvenBytes) * weight;
    }
    const Quad mixed = Quad(redBlue >> 8) | (Quad(alphaGreen) & ~kEvenBytes);
    std::memcpy(target + x, &mixed, sizeof mixed);
  }
  for (; x < width; ++x) {
    Mix mix;
    for (size_t tap = 0; tap < rows.size(); ++tap) mix.Add(rows[tap][x], taps.weights[tap]);
    target[x] = mix.Result();
  }
}

// Across a row each pixel has taps of its own, which makes this the slower pass.
void MixAcross(const Pixel* row, const AxisFilter& columns, int width, Pixel* target) {
  const int most = columns.MostTaps();
  int x = 0;
  for (; x + kQuad <= width; x += kQuad) {
    Lanes redBlue = Lanes{} + 128;
    Lanes alphaGreen = Lanes{} + 128;
    for (int tap = 0; tap < most; ++tap) {
      Quad pixels;
      Lanes weights;
      for (int lane = 0; lane < kQuad; ++lane) {
        const auto [source, weight] = columns.Tap(x + lane, tap);
        pixels[lane] = row[source];
        weights[2 * lane] = weights[2 * lane + 1] = weight;
      }
      redBlue += Lanes(pixels & kEvenBytes) * weights;
      alphaGreen += Lanes(pixels >> 8 & kEvenBytes) * weights;
    }
    const Quad mixed = Quad(redBlue >> 8) | (Quad(alphaGreen) & ~kEvenBytes);
    std::memcpy(target + x, &mixed, sizeof mixed);
  }
  for (; x < width; ++x) {
    const auto& [first, weights] = columns[x];
    Mix mix;
    const Pixel* pixel = row + first;
    for (const uint32_t weight : weights) mix.Add(*pixel++, weight);
    target[x] = mix.Result();
  }
}

}  // namespace

Bitmap Resample(const Bitmap& source, int width, int height, Caps across, Caps down) {
  const AxisFilter columns(source.Width(), width, across);
  const AxisFilter rows(source.Height(), height, down);
  if (columns.IsIdentity() && rows.IsIdentity()) {
    Bitmap copy = source;
    copy.DeviceCopy().reset();
    return copy;
  }
  Bitmap result(width, height);
  std::vector<const Pixel*> taps;

  // The slower pass goes over whichever has fewer rows: the source's or the result's.
  if (source.Height() < height) {
    Bitmap narrowed(width, source.Height());
    for (int y = 0; y < source.Height(); ++y) {
      MixAcross(source.Row(y), columns, width, narrowed.Row(y));
    }
    const auto rowAt = [&](int y) { return std::as_const(narrowed).Row(y); };
    for (int y = 0; y < height; ++y) MixRows(rows[y], rowAt, width, taps, result.Row(y));
    return result;
  }

  std::vector<Pixel> mixedRow(source.Width());
  const auto rowAt = [&](int y) { return source.Row(y); };
  for (int y = 0; y < height; ++y) {
    MixRows(rows[y], rowAt, source.Width(), taps, mixedRow.data());
    MixAcross(mixedRow.data(), columns, width, result.Row(y));
  }
  return result;
}

Bitmap Premultiply(const uint32_t* pixels, int width, int height, int stride, ChannelOrder order) {
  // Where red and blue are in the pixels given.
  const int redAt = order == ChannelOrder::Argb ? 16 : 0;
  const int blueAt = 16 - redAt;
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y, pixels += stride) {
    std::transform(pixels, pixels + width, result.Row(y), [&](uint32_t straight) {
      const uint32_t alpha = straight >> 24;
      const auto channel = [&](int from, int to) {
        const uint32_t product = (straight >> from & 0xff) * alpha + 128;
        return (product + (product >> 8)) >> 8 << to;
      };
      return alpha << 24 | channel(redAt, 16) | channel(8, 8) | channel(blueAt, 0);
    });
  }
  return result;
}

}  // namespace engine
