#pragma once

#include "engine/prelude.h"

// The pointing finger of the guides: its animator has "finger_an", a tapping loop, and
// "finger_out", a single tap that fades in and out. The fingertip is at the object's centre.
Object& BuildGuideFinger(Object& parent, const char* name);
// The free guide's effect: the finger alone, placed on the button it points at.
Object& BuildGuideEffect(Object& parent);
