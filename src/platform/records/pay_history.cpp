/*
 * Keeps up to seven daily pay totals as one JSON array in the preferences. Reading replaces the
 * list in memory, while recording changes that list and writes it back whole. Read7DayPay
 * therefore has to run before the first RecordDayPay, or the stored days are overwritten by a list
 * holding just today.
 */
#include "platform/records/pay_history.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/storage/prefs.h"
#include "framework/json/json_writer.h"
#include "framework/utils.h"

namespace {

constexpr char kKey[] = "ZVSta_Pay7D";
constexpr size_t kMostDays = 7;

double MidnightOf(engine::LocalDay day) {
  return Utils::ConvertToUnixTimestamp(engine::LocalTime(day));
}

}  // namespace

void PayHistory::Read7DayPay() {
  m_days.clear();
  for (const JsonNode& day : JsonNode::Parse(engine::Prefs::GetString(kKey)).Items()) {
    m_days.push_back({day["time"].AsDouble(), day["value"].AsFloat()});
  }
}

void PayHistory::RecordDayPay(float value) {
  // By the calendar rather than by 24 hours, which daylight saving stretches and shrinks.
  const engine::LocalDay today = engine::Clock::Today();
  const double start = MidnightOf(today);
  const double end = MidnightOf(today + std::chrono::days(1));
  const auto record = std::ranges::find_if(
      m_days, [&](const PayRecord& day) { return day.time >= start && day.time < end; });

  if (record == m_days.end()) {
    m_days.push_back({start, value});
    // With eight records, end() - 7 is begin() + 1, so just the oldest goes. A longer list read
    // from storage is cut to its newest seven as well.
    if (m_days.size() > kMostDays) m_days.erase(m_days.begin(), m_days.end() - kMostDays);
  } else if (value > 0) {
    record->value += value;
  } else {
    // Zero or less on a day already listed changes nothing, so the write is skipped.
    return;
  }
  Save7DayPay();
}

void PayHistory::Save7DayPay() const {
  JsonArray days;
  for (const PayRecord& day : m_days)
    days.Add(JsonObject{{"time", day.time}, {"value", day.value}});
  engine::Prefs::SetString(kKey, days.ToJson());
  engine::Prefs::Save();
}
