#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

// A moment, the same all over the world.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
// What the player's wall clock shows. It jumps with daylight saving, so measure with Instants.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
// A day of the player's calendar. Converts to the LocalTime of its midnight and to and from Date.
using LocalDay = std::chrono::local_days;
using Date = std::chrono::year_month_day;

// The device's clock and calendar. Nothing else asks the system for the time or the zone.
class Clock {
 public:
  // Holds until the end of the run. `zone` is a name such as "Europe/Oslo"; empty means that of TZ.
  static void Install(std::function<Instant()> now, std::string zone = {});
  // The source of a real game, which also serves while nothing is installed.
  static Instant SystemNow();

  static Instant Now();
  static LocalTime LocalNow();
  static LocalDay Today();

  static LocalTime ToLocal(Instant instant);
  // A time that daylight saving repeats gives the first of the two moments; one that it skips is
  // moved forward by the length of the gap.
  static Instant ToInstant(LocalTime time);
  // How far the wall clock is ahead of UTC at that moment.
  static std::chrono::seconds UtcOffset(Instant instant);
};

constexpr LocalDay DayOf(LocalTime time) { return std::chrono::floor<std::chrono::days>(time); }
constexpr LocalDay MakeDay(int year, int month, int day) {
  return LocalDay{std::chrono::year{year} / month / day};
}

// A local time as plain numbers; months and days count from 1.
struct CalendarFields {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // Sunday is 0.
};
CalendarFields FieldsOf(LocalTime time);
int DaysInMonth(int year, int month);

// With the conversions of strftime: FormatTime(time, "%Y-%m-%d %H:%M:%S").
std::string FormatTime(LocalTime time, const char* pattern);

}  // namespace engine
