/*
 * Stateless helpers for time stamps, weighted draws, curves, clock and version text, a compact
 * number format and the canvas scale. Damaged or foreign input is clamped or becomes a default
 * such as 0. Stamps are written through WholeSeconds and read through SinceEpoch, while the number
 * format uses kEncodeMap in both directions.
 */
#include "framework/utils.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

using engine::Clock, engine::Instant, engine::LocalTime, engine::Vec2;

namespace {

// The digits 0 to 63 of the compact encoding. Stored data depends on this order.
constexpr std::string_view kEncodeMap =
    "s927umUMCN3FiWqjZf0OvLTBoJtecz=5QlrAnaRKgIy8Exhkd4pXD6bHP+1SYwVG";
constexpr int kBase = 64;
static_assert(kEncodeMap.size() == kBase);

template <class TimePoint>
double WholeSeconds(TimePoint time) {
  // Floor rather than a plain cast, which would round towards zero: half a second before 1970 must
  // read -1, not 0.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
  return static_cast<double>(seconds.count());
}

std::chrono::milliseconds SinceEpoch(double timestamp) {
  // A damaged stamp must still be a date that the calendar can hold: the years 1 to 9999.
  constexpr double kEarliest = -62135596800;
  constexpr double kLatest = 253402300799;
  // Clamping before the multiplication keeps the product near 2.5e14 at most, which llround can
  // hold. Fractions survive to the millisecond, so 1.5 gives 1500.
  return std::chrono::milliseconds(std::llround(std::clamp(timestamp, kEarliest, kLatest) * 1000));
}

}  // namespace

double Utils::ConvertToUnixTimestamp(Instant date) { return WholeSeconds(date); }
double Utils::ConvertToUnixTimestamp(LocalTime date) {
  return WholeSeconds(Clock::ToInstant(date));
}
Instant Utils::ConvertFromUnixTimestamp(double timestamp) { return Instant(SinceEpoch(timestamp)); }

double Utils::ConvertToLocalTimestamp(LocalTime date) { return WholeSeconds(date); }
double Utils::ConvertToLocalTimestamp(Instant date) { return WholeSeconds(Clock::ToLocal(date)); }
LocalTime Utils::ConvertFromLocalTimestamp(double timestamp) {
  return LocalTime(SinceEpoch(timestamp));
}

int Utils::RandomIndex(const std::vector<int>& prs) {
  // Weights may come from the remote configuration, so their sum may not fit an int.
  const int64_t sum = std::accumulate(prs.begin(), prs.end(), int64_t{0});
  const int range = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
  const int drawn = engine::Random::Shared().Range(0, range) + 1;
  int64_t total = 0;
  // With the weights 2, 0, 3 the running totals are 2, 2, 5: a draw of 2 picks position 0 and a
  // draw of 3 picks position 2.
  for (int i = 0; i < std::ssize(prs); ++i) {
    total += std::max(prs[i], 0);
    if (total >= drawn) return i;
  }
  return 0;
}

Vec2 Utils::CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::string Utils::FormatClock(int seconds) {
  constexpr int kMinute = 60;
  return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

int Utils::ConvertVersionStringToNumber(std::string_view version) {
  const std::vector<std::string> parts = engine::Split(version, '.');
  if (parts.size() != 3) return 0;
  int64_t number = 0;
  for (const std::string& part : parts) {
    const auto value = engine::ParseInt(part);
    if (!value) return 0;
    // Two decimal places per part: 1.2.3 goes through 1 and 102 to 10203. Versions keep their
    // order while the last two parts stay below 100.
    number = number * 100 + *value;
  }
  return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

std::string Utils::Int30Encode(int num) {
  std::string text;
  // Digits come out lowest first and go in at the front. The length test pads with the digit 0, so
  // 65 becomes the digits 0, 0, 0, 1, 1.
  for (num = std::max(num, 0); num > 0 || text.size() < kInt30Length; num /= kBase) {
    text.insert(text.begin(), kEncodeMap[num % kBase]);
  }
  return text;
}

int Utils::Int30Decode(std::string_view str) {
  uint32_t number = 0;
  // The sum is unsigned, so text too long for the format wraps round instead of overflowing an
  // int.
  for (const char c : str) number = number * kBase + std::max(ArrayIndexOf(kEncodeMap, c), 0);
  return static_cast<int>(number);
}

Vec2 Utils::GetCanvasSize() {
  const auto canvas = engine::Scene::Find("Canvas");
  return canvas ? canvas->Size() : Vec2{};
}

float Utils::GetCanvasScaleY() {
  const float height = GetCanvasSize().y;
  return height > 0 ? engine::Screen::Size().y / height : 1;
}
