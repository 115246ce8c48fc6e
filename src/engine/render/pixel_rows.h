#pragma once

#include "engine/render/bitmap.h"

// The inner loops of drawing in software. Each blends `count` pixels over `target`. They work on
// four pixels at a time, so every row must belong to a Bitmap, which has room to spare.
namespace engine {

void FillRow(Pixel* target, int count, Pixel color);
void CopyRow(Pixel* target, int count, const Pixel* source, Pixel tint);
// Interpolates the source at evenly spaced points, the first at `from` and the last at `to`.
void SampleRow(Pixel* target, int count, const Bitmap& source, Vec2 from, Vec2 to, Pixel tint);

}  // namespace engine
