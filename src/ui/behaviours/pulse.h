#pragma once

#include <algorithm>

#include "engine/tween/tween.h"

// A count of repeats: so many more, or engine::kForever.
constexpr bool HasTimesLeft(int times) { return times > 0 || times == engine::kForever; }

// One step of a value that goes back and forth between two bounds. Reaching either reverses
// `speed` and uses up one of `times`.
constexpr float StepPulse(float value, float low, float high, float seconds, float& speed,
                          int& times) {
  // While time stands still, resting on a bound must not count as reaching it again and again.
  if (seconds <= 0) return value;
  const float next = std::min(std::max(value + seconds * speed, low), high);
  if (next <= low || next >= high) {
    speed = -speed;
    if (times > 0) --times;
  }
  return next;
}
