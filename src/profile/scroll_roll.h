#pragma once

#include "engine/ui/scroll_view.h"

// Shows a newcomer that a list scrolls: jumps to its end and, after `delay`, glides to the top.
void RollToTop(engine::ScrollView& scroll, float delay);
