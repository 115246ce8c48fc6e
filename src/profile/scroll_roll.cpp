/*
 * Jumps at once, then tweens the vertical position from 0 at the end to 1 at the top.
 */
#include "profile/scroll_roll.h"

#include "engine/tween/tween.h"

void RollToTop(engine::ScrollView& scroll, float delay) {
  constexpr float kRollSeconds = 0.6f;
  const auto scrollTo = [&scroll](float y) { scroll.SetNormalizedPosition({0, y}); };
  scrollTo(0);
  engine::tween::Value(scroll, 0, 1, kRollSeconds, scrollTo).SetDelay(delay);
}
