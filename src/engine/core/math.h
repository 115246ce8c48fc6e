#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * kPi / 180.0f; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Equal at float precision, relative to the size of the numbers.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

// Not clamped: eases that overshoot rely on it.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// A point, size or scale. The y axis points up in every coordinate space.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  float Length() const { return std::hypot(x, y); }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// Equal but for the rounding that a round trip through another coordinate space leaves.
inline bool Approximately(Vec2 a, Vec2 b) { return Distance(a, b) < 1e-4f; }

// A rotation in degrees about each axis; positive z turns anticlockwise.
struct Angles {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr bool operator==(const Angles&) const = default;
  constexpr Angles operator+(Angles other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Angles operator-(Angles other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Angles operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

struct Rect {
  Vec2 min;
  Vec2 size;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Max() const { return min + size; }
  constexpr Vec2 Center() const { return min + size * 0.5f; }
  constexpr bool Empty() const { return size.x <= 0 || size.y <= 0; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < Max().x && point.y >= min.y && point.y < Max().y;
  }
  constexpr Rect Intersection(const Rect& other) const {
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    const Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    return {low, high - low};
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
};

// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }
  constexpr bool operator==(const Insets&) const = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return Bytes((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff).WithAlpha(alpha);
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Maps one coordinate space into another. The view is orthographic, so a turn about the x or y
// axis is just a foreshortening and two dimensions are enough.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Transform From(Vec2 position, Angles rotation, Vec2 scale);

  constexpr bool operator==(const Transform&) const = default;
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  // `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
  // A flattened space has no inverse; everything then maps to its origin.
  Transform Inverse() const;
  // The upright rectangle around the mapped corners of `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
