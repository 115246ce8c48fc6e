#pragma once

#include <limits>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"

class Utils {
 public:
  // Whole seconds since 1970 in UTC, rounded down.
  static double ConvertToUnixTimestamp(engine::Instant date);
  static double ConvertToUnixTimestamp(engine::LocalTime date);
  static engine::Instant ConvertFromUnixTimestamp(double timestamp);
  // Whole seconds since 1970 on the wall clock, for stamps that follow the player's midnight.
  static double ConvertToLocalTimestamp(engine::LocalTime date);
  static double ConvertToLocalTimestamp(engine::Instant date);
  static engine::LocalTime ConvertFromLocalTimestamp(double timestamp);

  // A position chosen by weight; 0 when no weight is positive.
  static int RandomIndex(const std::vector<int>& prs);

  static engine::Vec2 CalculateBezierPoint(float t, engine::Vec2 p0, engine::Vec2 p1,
                                           engine::Vec2 p2, engine::Vec2 p3);

  // A play time as minutes and seconds, each of at least two digits: 65 s reads 01:05, and the
  // minutes never roll over into hours, so 6000 s reads 100:00. The one clock of every screen.
  static std::string FormatClock(int seconds);

  // "1.2.3" is 10203; anything but three numbers is 0.
  static int ConvertVersionStringToNumber(std::string_view version);

  // A stored format: 30 bits in five characters. Foreign characters decode as the digit 0.
  // One more, except at the largest count: a stored counter may have been damaged to it.
  static constexpr int NextCount(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
  }

  static constexpr int kInt30Length = 5;
  static std::string Int30Encode(int num);
  static int Int30Decode(std::string_view str);

  // Of the object named "Canvas"; (0, 0) without one.
  static engine::Vec2 GetCanvasSize();
  // Screen pixels per canvas unit; 1 without a canvas.
  static float GetCanvasScaleY();

  // -1 when the element is not there.
  template <class Range, class T>
  static int ArrayIndexOf(const Range& array, const T& element) {
    const auto found = std::find(std::begin(array), std::end(array), element);
    return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
  }

  // Marks a place worth tracing; silent in the shipped game.
  static void Log(std::string_view /*message*/) {}
};
