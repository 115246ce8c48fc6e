/*
 * Tells the time from a replaceable source and converts between moments and wall-clock times in
 * the C library's zone. Now, LocalNow and Today start from the source given to Install, and both
 * conversions rest on UtcOffset.
 */
#include "engine/core/clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/per_run.h"

namespace engine {
namespace {

using namespace std::chrono;

PerRun<std::function<Instant()>> s_now{Clock::SystemNow};

// The C library knows one zone at a time, that of the environment.
void SetZone(const std::optional<std::string>& zone) {
  zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
  tzset();
}

std::optional<std::string> PresentZone() {
  const char* zone = std::getenv("TZ");
  return zone ? std::optional<std::string>(zone) : std::nullopt;
}

std::tm BrokenDown(LocalTime time) {
  const std::time_t wallSeconds = floor<seconds>(time).time_since_epoch().count();
  std::tm fields{};
  // A LocalTime already includes the zone's offset, so it is broken down as if it were UTC;
  // localtime_r would add the offset twice.
  gmtime_r(&wallSeconds, &fields);
  return fields;
}

}  // namespace

void Clock::Install(std::function<Instant()> now, std::string zone) {
  *s_now = std::move(now);
  if (zone.empty()) return tzset();
  // The zone is read before SetZone overwrites it; one that was unset is unset again.
  AtEndOfRun([before = PresentZone()] { SetZone(before); });
  SetZone(zone);
}

Instant Clock::SystemNow() { return floor<milliseconds>(system_clock::now()); }

Instant Clock::Now() { return (*s_now)(); }
LocalTime Clock::LocalNow() { return ToLocal(Now()); }
LocalDay Clock::Today() { return DayOf(LocalNow()); }

seconds Clock::UtcOffset(Instant instant) {
  const std::time_t time = floor<seconds>(instant).time_since_epoch().count();
  std::tm fields{};
  localtime_r(&time, &fields);
  return seconds{fields.tm_gmtoff};
}

LocalTime Clock::ToLocal(Instant instant) {
  return LocalTime{instant.time_since_epoch() + UtcOffset(instant)};
}

Instant Clock::ToInstant(LocalTime time) {
  const Instant asUtc{time.time_since_epoch()};
  // Tries the offsets of a day before and a day after, which differ around a change. When Oslo
  // skips 02:30 in spring they are +1 and +2 hours: the first gives 01:30 UTC, shown as 03:30, the
  // second 00:30 UTC, shown as 01:30. Neither fits, so the earlier offset is used.
  const Instant byEarlierOffset = asUtc - UtcOffset(asUtc - days{1});
  const Instant byLaterOffset = asUtc - UtcOffset(asUtc + days{1});
  const bool onlyLaterFits = ToLocal(byEarlierOffset) != time && ToLocal(byLaterOffset) == time;
  return onlyLaterFits ? byLaterOffset : byEarlierOffset;
}

CalendarFields FieldsOf(LocalTime time) {
  const std::tm fields = BrokenDown(time);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
          fields.tm_min,         fields.tm_sec,     fields.tm_wday};
}

int DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year{year} / month / last).day()));
}

std::string FormatTime(LocalTime time, const char* pattern) {
  const std::tm fields = BrokenDown(time);
  char text[256];
  // A text that does not fit in the buffer comes back empty, as strftime then returns 0.
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

}  // namespace engine
