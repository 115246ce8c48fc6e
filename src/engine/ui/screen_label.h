#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class Painter;

// Developer read-outs over everything else. A label shows for one frame, so call this from every
// Update. `area` and `size` are in screen pixels; the text sits at the area's lower left.
void ShowScreenLabel(const Rect& area, std::string text, float size, Color color);

// For the renderer.
void DropOldScreenLabels();
void PaintScreenLabels(Painter& painter);

}  // namespace engine
