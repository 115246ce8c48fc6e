#pragma once

#include <array>
#include <vector>

#include "engine/render/bitmap.h"

// The inner loops of drawing in software. Each blends `count` pixels over `target`. They work on
// four pixels at a time, so every row must belong to a Bitmap, which has room to spare.
namespace engine {

void FillRow(Pixel* target, int count, Pixel color);
void CopyRow(Pixel* target, int count, const Pixel* source, Pixel tint);

// Filters a bitmap along the rows of a polygon, one after another. Every row of an upright
// picture samples the same columns, and each usually samples again a source row that the row
// before it did, so the sampler keeps the last two source rows as it mixed them across. One
// sampler serves polygon after polygon, so that its rows are made once.
class RowSampler {
 public:
  // Forgets the rows of the polygon before.
  void Start(const Bitmap& source);
  // Interpolates the source at evenly spaced points, the first at `from` and the last at `to`.
  void Sample(Pixel* target, int count, Vec2 from, Vec2 to, Pixel tint);

  // Evenly spaced points along one axis of the source, in 16.16 fixed point from its frame.
  struct Points {
    int start = 0;
    int step = 0;
    int count = 0;

    bool operator==(const Points&) const = default;
  };

 private:
  struct MixedRow {
    const Pixel* source = nullptr;
    Points across;
    std::vector<Pixel> pixels;
  };

  MixedRow* Find(const Pixel* row, const Points& across);
  // Mixes `row` across into the place of a row other than `keep`.
  MixedRow& Remix(const Pixel* row, const Points& across, const MixedRow* keep);

  const Bitmap* m_source = nullptr;
  std::array<MixedRow, 2> m_mixed;
};

}  // namespace engine
