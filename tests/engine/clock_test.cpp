/*
 * Sets the engine's time and zone through m_now and m_options, which take effect at Restart, and
 * checks local dates and the conversion from wall-clock time to instants.
 */
#include "engine/core/clock.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono;

// Central European time, spelled out so that no zone database is needed.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

using ClockTest = EngineTest;

TEST_F(ClockTest, ShowsTheHandedInTimeInTheHandedInZone) {
  m_options.timeZone = kZone;
  // 22:30 UTC is 00:30 at UTC+2, so the day and the month both roll over. 1 August 2026 is a
  // Saturday, weekday 6.
  m_now = sys_days{July / 31 / 2026} + 22h + 30min;
  Restart();
  EXPECT_EQ(FormatTime(Clock::LocalNow(), "%Y-%m-%d %H:%M"), "2026-08-01 00:30");
  EXPECT_TRUE(Clock::Today() == MakeDay(2026, 8, 1));
  const CalendarFields fields = FieldsOf(Clock::LocalNow());
  EXPECT_EQ(std::tie(fields.year, fields.month, fields.day, fields.weekday),
            std::tuple(2026, 8, 1, 6));
  EXPECT_EQ(DaysInMonth(2028, 2), 29);
}

TEST_F(ClockTest, ConvertsAcrossDaylightSaving) {
  m_options.timeZone = kZone;
  Restart();
  // On these two Sundays the rules in kZone change the clock.
  const LocalDay spring = MakeDay(2026, 3, 29);
  const LocalDay autumn = MakeDay(2026, 10, 25);
  const auto hoursAfterMidnight = [](LocalDay day, minutes wallClock) {
    // Dividing by a floating-point hour keeps the half hours.
    return (Clock::ToInstant(day + wallClock) - Clock::ToInstant(day)) / 1.0h;
  };
  // The hour from 2:00 to 3:00 does not exist, so the day has 23 hours and 3:00 comes 2 hours
  // after midnight. In autumn that hour runs twice, which gives 25 and 4.
  EXPECT_EQ(hoursAfterMidnight(spring, 24h), 23);
  EXPECT_EQ(hoursAfterMidnight(spring, 3h), 2);
  EXPECT_EQ(hoursAfterMidnight(spring, 2h + 30min), 2.5) << "skipped, so it reads as 3:30";
  EXPECT_EQ(hoursAfterMidnight(autumn, 24h), 25);
  EXPECT_EQ(hoursAfterMidnight(autumn, 2h + 30min), 2.5) << "repeated, so it is the first";
  EXPECT_EQ(hoursAfterMidnight(autumn, 3h), 4);
}

}  // namespace
}  // namespace engine
