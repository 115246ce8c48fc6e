#pragma once

#include <vector>

#include "engine/prelude.h"

// What the two notification effects share. Points are in the effect's own space.
namespace fly_path {

// How far above the middle of the screen the effects present what they carry.
inline constexpr float kOffsetY = 120;

// Ten points along a cubic Bézier curve, without its start.
std::vector<Vec2> Curve(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);

// Adds the swing out to the left and on to `end`, shrinking to nothing on arrival.
void AppendDeparture(const Sequence& sequence, Object& traveller, Vec2 end);

}  // namespace fly_path
