/*
 * Builds, inverts and measures flat transforms, each held as two mapped axes and an origin.
 */
#include "engine/core/math.h"

namespace engine {

Transform Transform::From(Vec2 position, Angles rotation, Vec2 scale) {
  // Without a turn the axes are just the scale, so no sines are needed.
  if (rotation == Angles{}) return {{scale.x, 0}, {0, scale.y}, position};

  // Turns about z, then x, then y, and drops the depth.
  const float sinX = std::sin(Radians(rotation.x)), cosX = std::cos(Radians(rotation.x));
  const float sinY = std::sin(Radians(rotation.y)), cosY = std::cos(Radians(rotation.y));
  const float sinZ = std::sin(Radians(rotation.z)), cosZ = std::cos(Radians(rotation.z));
  const Vec2 xAxis{cosY * cosZ + sinY * sinX * sinZ, cosX * sinZ};
  const Vec2 yAxis{sinY * sinX * cosZ - cosY * sinZ, cosX * cosZ};
  return {xAxis * scale.x, yAxis * scale.y, position};
}

Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};

  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // Chosen so that the old origin maps back to zero: scale 2 and origin (10, 0) give axes of 0.5
  // and origin (-5, 0).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.size.x;
  const Vec2 up = yAxis * rect.size.y;
  // A 4 by 2 rectangle turned by 90 degrees has across (0, 4) and up (-2, 0), so its size is (2,
  // 4).
  const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return {Point(rect.Center()) - size * 0.5f, size};
}

}  // namespace engine
