/*
 * Bends linear progress into an eased one. Eased splits the enum's number into a curve family and
 * a form, then derives the "out" and "in-out" forms from the family's "in" function, so the enum,
 * the table and Form must keep the same order.
 */
#include "engine/tween/ease.h"

#include <array>

#include "engine/core/math.h"

namespace engine {
namespace {

float OutBounce(float t) {
  constexpr float kSteepness = 7.5625f;
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float middle, float lowest) {
    // 7.5625 is 2.75 squared, so each parabola reaches 1 where it meets the next.
    return kSteepness * (t - middle / kSpan) * (t - middle / kSpan) + lowest;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

constexpr float kOvershoot = 1.70158f;

// The "in" form of each family, in the order of Ease; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kCurves = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

enum Form { kIn, kOut, kInOut, kFormCount };
static_assert(static_cast<size_t>(Ease::InOutBounce) == kCurves.size() * kFormCount);

}  // namespace

float Eased(Ease ease, float progress) {
  const float t = Clamp01(progress);
  // Keeps the ends exact: the exponential curve alone would give 2^-10 at 0.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;

  // OutQuad is 5, so index 4: family 4 / 3 = 1, form 4 % 3 = 1.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kCurves[index / kFormCount];
  if (index % kFormCount == kIn) return in(t);
  if (index % kFormCount == kOut) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
