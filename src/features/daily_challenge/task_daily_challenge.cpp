/*
 * Keeps a challenge for each day of this month and the previous one, records which were won and
 * counts the medals per month. RefreshRecord reads the medal counts first and then builds both
 * month records from their saved codes, so that a record can share its medal object with the
 * yearly table. The challenge in play is stored as JSON and found again by date on a new day or
 * when the game resumes. A win marks the day, rewrites the month's code and count, and only then
 * looks for a trophy.
 */
#include "features/daily_challenge/task_daily_challenge.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "cardgame/spider/rules/round.h"
#include "engine/core/random.h"
#include "features/daily_challenge/daily_challenge_date_dialog.h"
#include "features/daily_challenge/in_game_daily_challenge_dialog.h"
#include "features/daily_goals/task_daily_goals.h"
#include "framework/utils.h"
#include "game/game_mgr.h"
#include "ui/queues/notification_mgr.h"
#include "ui/ui_mgr.h"

namespace {

using namespace std::chrono;
using Day = TaskDailyChallenge::Day;

// Three groups of ten days cover days 1 to 30; a 31st day is stored apart.
constexpr int kDaysPerGroup = 10;
constexpr int kGroups = 3;
constexpr int kCodeBits = 3;
constexpr int kCodeMask = 7;
constexpr int kMonthDays = 31;
constexpr size_t kShortCode = kGroups * Utils::kInt30Length;
constexpr int kBronze = 10;
constexpr int kSilver = 20;
constexpr int kDayRange = 100;

constexpr char kPlaying[] = "playingChallenge";
constexpr char kAllTimeMedal[] = "allTimeMedal";
constexpr char kFirstDay[] = "FirstDay";
constexpr char kIsTodayChallenge[] = "isTodayChallenge";
constexpr char kIsNewTrophy[] = "isNewTrophy";

Day Today() { return engine::Clock::Today(); }
year_month_day DateOf(Day day) { return year_month_day{day}; }
int YearOf(Day day) { return static_cast<int>(DateOf(day).year()); }
int MonthOf(Day day) { return static_cast<int>(static_cast<unsigned>(DateOf(day).month())); }
int DayOfMonth(Day day) { return static_cast<int>(static_cast<unsigned>(DateOf(day).day())); }
Day FirstOfMonth(Day day) { return Day{DateOf(day).year() / DateOf(day).month() / 1}; }
// Seconds from the epoch to the start of the local day, with no time zone applied: 2 January 1970
// gives 86400.
int64_t StampOf(Day day) { return duration_cast<seconds>(day.time_since_epoch()).count(); }
Day DayOfStamp(int64_t stamp) { return floor<days>(engine::LocalTime{seconds{stamp}}); }

std::string MonthKey(const char* prefix, int year, int month) {
  return fmt::format("{}_{}_{}", prefix, year, month);
}

bool IsWon(int code) {
  return (code & (TaskDailyChallenge::kWonLater | TaskDailyChallenge::kWonOnDay)) != 0;
}

// The date is the seed, 5 March 2024 giving 20240305, so a day draws the same number on each
// rebuild and the month code need not hold it.
int DrawInfo(int year, int month, int day) {
  engine::Random random(static_cast<uint64_t>(year * 10000 + month * 100 + day));
  return random.Range(0, kDayRange);
}

}  // namespace

// A day's challenge.

Day TaskDailyChallenge::Challenge::day() const {
  return m_day ? *m_day : DayOfStamp(m_dayTimestamp);
}

void TaskDailyChallenge::Challenge::SetDay(Day value) {
  m_day = value;
  m_dayTimestamp = StampOf(value);
}

std::string TaskDailyChallenge::Challenge::ToJson() const {
  engine::Json json;
  json["type"] = type;
  json["info1"] = info1;
  json["info2"] = info2;
  json["info3"] = info3;
  json["info4"] = info4;
  json["isDone"] = isDone;
  json["isNowDone"] = isNowDone;
  json["m_dayTimestamp"] = m_dayTimestamp;
  return json.dump();
}

std::optional<TaskDailyChallenge::Challenge> TaskDailyChallenge::Challenge::FromJson(
    const std::string& text) {
  // The last argument turns exceptions off; broken text gives a discarded value, which fails
  // is_object.
  const engine::Json json = engine::Json::parse(text, nullptr, false);
  // The date is the one field without a default, since the challenge is found again by it. The
  // others fall back to 0 or false when absent or of the wrong type.
  if (!json.is_object() || !json.contains("m_dayTimestamp") ||
      !json["m_dayTimestamp"].is_number_integer()) {
    return std::nullopt;
  }
  Challenge challenge;
  const auto number = [&](const char* key) {
    return json.contains(key) && json[key].is_number_integer() ? json[key].get<int>() : 0;
  };
  const auto flag = [&](const char* key) {
    return json.contains(key) && json[key].is_boolean() && json[key].get<bool>();
  };
  challenge.type = number("type");
  challenge.info1 = number("info1");
  challenge.info2 = number("info2");
  challenge.info3 = number("info3");
  challenge.info4 = number("info4");
  challenge.isDone = flag("isDone");
  challenge.isNowDone = flag("isNowDone");
  challenge.m_dayTimestamp = json["m_dayTimestamp"].get<int64_t>();
  return challenge;
}

// A month's record.

int TaskDailyChallenge::MonthlyRecord::year() const { return YearOf(monthDay); }
int TaskDailyChallenge::MonthlyRecord::month() const { return MonthOf(monthDay); }

// Ignores days outside the month and days that are None or Locked. The earlier choice goes back to
// Opened before the new one is marked, so the two are not Selected together; picking the same day
// again leaves it Selected.
void TaskDailyChallenge::MonthlyRecord::SetSelectedDay(int value) {
  if (value < 1 || value > std::ssize(dailyRecords)) return;
  DailyRecord& chosen = *dailyRecords[value - 1];
  if (chosen.dayType == DayType::None || chosen.dayType == DayType::Locked) return;
  if (_selectedDay != 0) selectedDailyRecord().dayType = DayType::Opened;
  _selectedDay = value;
  chosen.dayType = DayType::Selected;
}

std::shared_ptr<TaskDailyChallenge::Challenge> TaskDailyChallenge::MonthlyRecord::ChallengeOf(
    int dayOfMonth) const {
  if (dayOfMonth < 1 || dayOfMonth > std::ssize(dailyRecords)) return nullptr;
  return dailyRecords[dayOfMonth - 1]->challenges;
}

// The month code.

std::string TaskDailyChallenge::EncodeMonth(const std::vector<int>& dayCodes) {
  const auto codeOf = [&](int day) { return day < std::ssize(dayCodes) ? dayCodes[day] : 0; };
  std::string code;
  for (int group = 0; group < kGroups; ++group) {
    int packed = 0;
    for (int j = 0; j < kDaysPerGroup; ++j) {
      packed |= (codeOf(group * kDaysPerGroup + j) & kCodeMask) << (kCodeBits * j);
    }
    code += Utils::Int30Encode(packed);
  }
  // Only a month of 31 days gets this extra digit, and DecodeMonth tells it by the length.
  if (std::ssize(dayCodes) >= kMonthDays) code += std::to_string(codeOf(kMonthDays - 1));
  return code;
}

// Returns 31 entries whatever the input, so callers can index by any day of a month. A code of the
// wrong length gives a month of open days.
std::vector<int> TaskDailyChallenge::DecodeMonth(const std::string& code) {
  std::vector<int> codes(kMonthDays, kOpen);
  if (code.size() != kShortCode && code.size() != kShortCode + 1) return codes;
  for (int group = 0; group < kGroups; ++group) {
    const int packed = Utils::Int30Decode(
        std::string_view(code).substr(group * Utils::kInt30Length, Utils::kInt30Length));
    for (int j = 0; j < kDaysPerGroup; ++j) {
      codes[group * kDaysPerGroup + j] = (packed >> (kCodeBits * j)) & kCodeMask;
    }
  }
  // Only the three known codes count; anything else there reads as open.
  if (code.size() == kShortCode + 1) {
    const int last = code.back() - '0';
    codes[kMonthDays - 1] = last == kWonLater || last == kWonOnDay ? last : kOpen;
  }
  return codes;
}

// The task.

TaskDailyChallenge::TaskDailyChallenge() {
  taskId = TaskID::DailyChallenge;
  taskName = "DailyChallenge";
  taskMinLevel = 1;
  taskAppLaunchPriority = TaskAppLaunchPriority::DailyChallenge;
}

void TaskDailyChallenge::OnStart() { RefreshRecord(); }

// The records are rebuilt before the challenge is bound, because the binding looks it up in them.
void TaskDailyChallenge::OnNewDay() {
  SetSettingBool(kIsTodayChallenge, false);
  RefreshRecord();
  BindPlayingChallenge();
}

void TaskDailyChallenge::OnGameResume() { BindPlayingChallenge(); }

// The stored challenge is found again by its date in the records of today.
void TaskDailyChallenge::BindPlayingChallenge() {
  const std::string stored = GetSettingString(kPlaying, "");
  if (stored.empty()) return;
  m_playingChallenge = nullptr;
  const std::optional<Challenge> challenge = Challenge::FromJson(stored);
  // PlayChallengeOf fills m_playingChallenge when it succeeds, so the type is compared only once
  // there is one. A date outside the two months held, or another type, drops the stored challenge.
  if (!challenge || !PlayChallengeOf(challenge->day()) ||
      m_playingChallenge->type != challenge->type) {
    m_playingChallenge = nullptr;
    SetSettingString(kPlaying, "");
  }
}

// Months are held by number alone, so the year is checked too: March of last year must not match
// March of this year. Nothing changes unless the challenge is found.
bool TaskDailyChallenge::PlayChallengeOf(Day day) {
  const std::shared_ptr<MonthlyRecord> record = MonthlyRecordOf(MonthOf(day));
  if (!record || record->year() != YearOf(day)) return false;
  std::shared_ptr<Challenge> challenge = record->ChallengeOf(DayOfMonth(day));
  if (!challenge) return false;
  m_currentMonthlyRecord = record;
  m_playingChallenge = std::move(challenge);
  SetSettingString(kPlaying, m_playingChallenge->ToJson());
  return true;
}

// Null ends the challenge: the setting is emptied and the notification cancelled.
void TaskDailyChallenge::SetPlayingChallenge(std::shared_ptr<Challenge> challenge) {
  m_playingChallenge = std::move(challenge);
  if (m_playingChallenge) {
    SetSettingString(kPlaying, m_playingChallenge->ToJson());
    return;
  }
  SetSettingString(kPlaying, "");
  NotificationMgr::S().CancelNotification(NotificationID::Challenge);
}

std::shared_ptr<TaskDailyChallenge::MonthlyRecord> TaskDailyChallenge::MonthlyRecordOf(
    int month) const {
  for (const auto& [number, record] : m_monthlyRecords) {
    if (number == month) return record;
  }
  return nullptr;
}

void TaskDailyChallenge::OnGameWin() {
  if (!m_playingChallenge) return;
  // Found by its date, so that a challenge begun before midnight lands in today's records.
  const Day day = m_playingChallenge->day();
  if (m_playingChallenge->isDone) return SetPlayingChallenge(nullptr);
  // RefreshRecord may have replaced the records since play began, so the win is marked on the
  // object they hold now and not on the old one.
  const std::shared_ptr<MonthlyRecord> record = MonthlyRecordOf(MonthOf(day));
  std::shared_ptr<Challenge> challenge =
      record && record->year() == YearOf(day) ? record->ChallengeOf(DayOfMonth(day)) : nullptr;
  if (!challenge) return SetPlayingChallenge(nullptr);
  if (challenge->isDone) return SetPlayingChallenge(nullptr);
  m_playingChallenge = challenge;
  m_currentMonthlyRecord = record;

  challenge->isDone = true;
  // Only a win on the challenge's own day sets isNowDone, which WriteMonth stores as kWonOnDay.
  if (day == Today()) {
    challenge->isNowDone = true;
    SetSettingBool(kIsTodayChallenge, true);
  }
  if (auto* goals = TaskDailyGoals::S()) {
    if (auto* goal = goals->GetDailyGoalByType(TaskDailyGoals::DailyGoalType::Challenge)) {
      goal->SetProgress(Utils::NextCount(goal->progress()));
    }
  }
  WriteMonth(*record);
  // Keeps the earliest challenge day won, whatever the order of play: a win for the 3rd after one
  // for the 9th moves it back to the 3rd. ReadYearlyMedals starts its list there.
  const int firstDay = GetSettingInt(kFirstDay, 0);
  if (firstDay == 0 || firstDay > StampOf(day)) {
    SetSettingInt(kFirstDay, static_cast<int>(StampOf(day)));
  }
  SetAllTimeMedal(Utils::NextCount(allTimeMedal()));
  // Needs the count that WriteMonth has just updated and m_currentMonthlyRecord set above. The
  // test is whether an index exists, so Bronze, index 0, counts too.
  if (GetTrophyIndex()) SetIsNewTrophy(true);
  SetSettingString(kPlaying, m_playingChallenge->ToJson());
}

// Derives code and count from the same records, so the two settings stay in step. monthlyMedal
// must be set, which BuildMonthlyRecord ensures.
void TaskDailyChallenge::WriteMonth(const MonthlyRecord& record) {
  std::vector<int> codes;
  int won = 0;
  for (const auto& daily : record.dailyRecords) {
    const Challenge& challenge = *daily->challenges;
    codes.push_back(challenge.isNowDone ? kWonOnDay : challenge.isDone ? kWonLater : kOpen);
    won += challenge.isDone ? 1 : 0;
  }
  SetSettingString(MonthKey("MonthlyRecord", record.year(), record.month()), EncodeMonth(codes));
  record.monthlyMedal->medals = won;
  SetSettingInt(MonthKey("Medals", record.year(), record.month()), won);
}

void TaskDailyChallenge::ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) {
  showGameWinNotificationUICallback = std::move(callback);
  InGameDailyChallengeDialog::Show([this] {
    engine::RunOnce(showGameWinNotificationUICallback);
    SetPlayingChallenge(nullptr);
  });
}

void TaskDailyChallenge::OnVersionUpgrade(const std::string& oldVersion) {
  if (Utils::ConvertVersionStringToNumber(oldVersion) >=
      Utils::ConvertVersionStringToNumber(TasksMgr::kVersion)) {
    return;
  }
  ReadYearlyMedals();
  int medals = 0;
  for (const auto& [year, yearly] : m_yearlyMedals) {
    for (const auto& monthly : yearly.monthlyMedals) medals += monthly->medals;
  }
  SetAllTimeMedal(allTimeMedal() + medals);
}

bool TaskDailyChallenge::hasNew() const {
  if (m_monthlyRecords.empty()) return false;
  const int today = DayOfMonth(Today());
  for (const auto& [month, record] : m_monthlyRecords) {
    for (const auto& daily : record->dailyRecords) {
      if (!daily->isDone() && DayOfMonth(daily->day) <= today) return true;
    }
  }
  return false;
}

int TaskDailyChallenge::allTimeMedal() const {
  return std::max(0, GetSettingInt(kAllTimeMedal, 0));
}
void TaskDailyChallenge::SetAllTimeMedal(int value) { SetSettingInt(kAllTimeMedal, value); }
bool TaskDailyChallenge::isNewTrophy() const { return GetSettingBool(kIsNewTrophy, false); }
void TaskDailyChallenge::SetIsNewTrophy(bool value) { SetSettingBool(kIsNewTrophy, value); }
void TaskDailyChallenge::SetIsTodayChallenge(bool value) {
  SetSettingBool(kIsTodayChallenge, value);
}

// Lists every month from the first day won up to this one, with or without medals. A first win in
// November 2023 and today in February 2024 give four months under two years. With no first day, or
// one after today, the list holds this month alone.
void TaskDailyChallenge::ReadYearlyMedals() {
  m_yearlyMedals.clear();
  Day start = Today();
  const int firstDay = GetSettingInt(kFirstDay, 0);
  if (firstDay > 0 && DayOfStamp(firstDay) < start) start = DayOfStamp(firstDay);
  const year_month last = DateOf(Today()).year() / DateOf(Today()).month();
  for (year_month month = DateOf(start).year() / DateOf(start).month(); month <= last;
       month += months{1}) {
    const int year = static_cast<int>(month.year());
    const int number = static_cast<int>(static_cast<unsigned>(month.month()));
    YearlyMedal& yearly = m_yearlyMedals[year];
    yearly.year = year;
    auto medal = std::make_shared<MonthlyMedal>();
    medal->year = year;
    medal->month = number;
    medal->days = engine::DaysInMonth(year, number);
    // A count out of the month's range is no count.
    const int stored = GetSettingInt(MonthKey("Medals", year, number), 0);
    medal->medals = stored >= 0 && stored <= medal->days ? stored : 0;
    yearly.monthlyMedals.push_back(std::move(medal));
  }
}

void TaskDailyChallenge::ReadMonthlyRecord(bool currentMonth) {
  const Day today = Today();
  // Going back by today's day of the month lands on the last day of the previous one: 15 March
  // 2024 less 15 days is 29 February. With its last day as the reference, that month has no Locked
  // day.
  const Day reference = currentMonth ? today : today - days{DayOfMonth(today)};
  const std::string code =
      GetSettingString(MonthKey("MonthlyRecord", YearOf(reference), MonthOf(reference)), "");
  m_currentMonthlyRecord = BuildMonthlyRecord(reference, DecodeMonth(code));
}

// Builds the days, the weeks with their blank days and the link to the medal count. There must be
// a code for each day of the month, and the medal table has to be read before.
std::shared_ptr<TaskDailyChallenge::MonthlyRecord> TaskDailyChallenge::BuildMonthlyRecord(
    Day reference, const std::vector<int>& codes) {
  auto record = std::make_shared<MonthlyRecord>();
  const int year = YearOf(reference);
  const int month = MonthOf(reference);
  const int dayCount = engine::DaysInMonth(year, month);
  const int referenceDay = DayOfMonth(reference);
  record->monthDay = FirstOfMonth(reference);

  int selected = referenceDay;
  int won = 0;
  for (int d = 1; d <= dayCount; ++d) {
    auto daily = std::make_shared<DailyRecord>();
    daily->day = record->monthDay + days{d - 1};
    auto challenge = std::make_shared<Challenge>();
    challenge->info4 = DrawInfo(year, month, d);
    challenge->SetDay(daily->day);
    challenge->isDone = IsWon(codes[d - 1]);
    challenge->isNowDone = (codes[d - 1] & kWonOnDay) != 0;
    // Ends on the latest day not yet won up to the reference: at day 15, with 13 and 14 open and
    // 15 won, it is 14. If all are won it stays at 15.
    if (!challenge->isDone && d <= referenceDay) selected = d;
    won += challenge->isDone ? 1 : 0;
    daily->challenges = std::move(challenge);
    record->dailyRecords.push_back(std::move(daily));
  }

  for (int d = 1; d <= dayCount; ++d) {
    DailyRecord& daily = *record->dailyRecords[d - 1];
    daily.dayType = d > referenceDay ? DayType::Locked
                    : d == selected  ? DayType::Selected
                                     : DayType::Opened;
    const bool sunday = year_month_weekday{daily.day}.weekday() == Sunday;
    // Weeks start on Sunday. Day 1 opens a week whatever its weekday, so back() below has one to
    // use.
    if (d == 1 || sunday) {
      record->weeklyRecords.push_back(
          {.weekOfMonth = static_cast<int>(record->weeklyRecords.size()) + 1});
    }
    daily.week = record->weeklyRecords.back().weekOfMonth;
    record->weeklyRecords.back().dailyRecords.push_back(record->dailyRecords[d - 1]);
  }
  const auto blank = [](Day day, int week) {
    auto daily = std::make_shared<DailyRecord>();
    daily->day = day;
    daily->week = week;
    return daily;
  };
  auto& first = record->weeklyRecords.front().dailyRecords;
  // A month starting on Wednesday has 4 days in its first week and needs 3 blanks. They go in at
  // the front as Tuesday, then Monday, then Sunday, so the dates end up rising.
  record->firstWeekNoneDay = 7 - static_cast<int>(first.size());
  for (int i = 1; i <= record->firstWeekNoneDay; ++i) {
    first.insert(first.begin(), blank(record->monthDay - days{i}, 1));
  }
  auto& lastWeek = record->weeklyRecords.back();
  for (int i = 1; lastWeek.dailyRecords.size() < 7; ++i) {
    lastWeek.dailyRecords.push_back(
        blank(record->monthDay + days{dayCount - 1 + i}, lastWeek.weekOfMonth));
  }
  for (const WeeklyRecord& week : record->weeklyRecords) {
    record->alldailyRecords.insert(record->alldailyRecords.end(), week.dailyRecords.begin(),
                                   week.dailyRecords.end());
  }
  // The selection rule needs the day's previous state, so the chosen day starts as Opened.
  record->dailyRecords[selected - 1]->dayType = DayType::Opened;
  record->SetSelectedDay(selected);

  record->monthlyMedal = nullptr;
  // Shares the medal object of the yearly table, so a later change to the count shows in both
  // until the table is read again.
  if (const auto yearly = m_yearlyMedals.find(year); yearly != m_yearlyMedals.end()) {
    for (const auto& medal : yearly->second.monthlyMedals) {
      if (medal->month == month) record->monthlyMedal = medal;
    }
  }
  // The previous month is absent from the table when it lies before the first month listed.
  if (!record->monthlyMedal) {
    record->monthlyMedal = std::make_shared<MonthlyMedal>(MonthlyMedal{year, month, 0, dayCount});
  } else if (record->monthlyMedal->medals != won) {
    // The day codes decide; a saved count that differs is overwritten.
    record->monthlyMedal->medals = won;
    SetSettingInt(MonthKey("Medals", year, month), won);
  }
  return record;
}

void TaskDailyChallenge::RefreshRecord() {
  m_monthlyRecords.clear();
  m_yearlyMedals.clear();
  ReadYearlyMedals();
  ReadMonthlyRecord(false);
  m_monthlyRecords.emplace_back(m_currentMonthlyRecord->month(), m_currentMonthlyRecord);
  // The current month comes last, so m_currentMonthlyRecord is left pointing at it.
  ReadMonthlyRecord(true);
  m_monthlyRecords.emplace_back(m_currentMonthlyRecord->month(), m_currentMonthlyRecord);
}

void TaskDailyChallenge::ResetSelectedDay() {
  MonthlyRecord* record = m_currentMonthlyRecord.get();
  // Only a won day gives up the selection. The check for 0 has to come before selectedDailyRecord.
  if (!record || record->selectedDay() == 0 || !record->selectedDailyRecord().isDone()) return;
  const Day today = Today();
  const bool isThisMonth = record->monthDay == FirstOfMonth(today);
  const int reference = isThisMonth ? DayOfMonth(today) : std::ssize(record->dailyRecords);
  int chosen = reference;
  for (int d = 1; d <= reference; ++d) {
    if (!record->dailyRecords[d - 1]->isDone()) chosen = d;
  }
  record->SetSelectedDay(chosen);
}

// Finds a trophy only at the exact count, so the 10th win reports Bronze and the 11th nothing.
// Indexes run from 0 for Bronze to 2 for Gold, one less than those of MedalRoomDialog::TrophyOf.
std::optional<int> TaskDailyChallenge::GetTrophyIndex() const {
  if (!m_currentMonthlyRecord || !m_currentMonthlyRecord->monthlyMedal) return std::nullopt;
  const MonthlyMedal& medal = *m_currentMonthlyRecord->monthlyMedal;
  if (medal.medals == medal.days) return 2;
  if (medal.medals == kBronze) return 0;
  if (medal.medals == kSilver) return 1;
  return std::nullopt;
}

void TaskDailyChallenge::ShowNotification() {
  if (!m_playingChallenge) return;
  NotificationMgr::S().SetNotification(
      NotificationID::Challenge, [this] { return hasShowNotification(); },
      [](engine::Action finished) { DailyChallengeDateDialog::Show(std::move(finished), 0); });
}

bool TaskDailyChallenge::hasShowNotification() const {
  // Needs a challenge in play, no open dialog and a round in progress; a null GameMgr or round
  // gives false.
  if (UIMgr::S().GetOpenedUIDialogCount() != 0 || !m_playingChallenge) return false;
  const auto* round = GameMgr::S() ? GameMgr::S()->playingRound() : nullptr;
  return round && round->status() == CardGame::RoundStatus::Playing;
}
