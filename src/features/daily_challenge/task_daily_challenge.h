#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "features/tasks/tasks_mgr.h"

// One one-suit deal for every day. Any day of this month up to today and any day of the previous
// month may be played; each day won is a medal, and a month's medals earn a bronze trophy at 10, a
// silver one at 20 and a gold one when every day is won.
class TaskDailyChallenge : public BasicTaskCreator<TaskDailyChallenge> {
 public:
  using Day = engine::LocalDay;

  struct Challenge {
    int type = 2;
    int info1 = 0;
    int info2 = 0;
    int info3 = 0;
    int info4 = 0;  // Drawn for the day; kept in the record, read by nothing.
    bool isDone = false;
    bool isNowDone = false;  // Won on that very day.
    int64_t m_dayTimestamp = 0;

    Day day() const;
    void SetDay(Day value);
    std::string ToJson() const;
    // Nothing for a text that is no challenge.
    static std::optional<Challenge> FromJson(const std::string& text);

   private:
    std::optional<Day> m_day;
  };

  struct MonthlyMedal {
    int year = 0;
    int month = 0;
    int medals = 0;
    int days = 0;
  };
  struct YearlyMedal {
    int year = 0;
    std::vector<std::shared_ptr<MonthlyMedal>> monthlyMedals;
  };

  struct DailyRecord {
    enum class DayType { None = 0, Opened = 1, Selected = 2, Locked = 3 };
    Day day;
    DayType dayType = DayType::None;
    int week = 0;
    std::string dateDescription;
    std::shared_ptr<Challenge> challenges;  // None for the blank cells around the month.
    bool isDone() const { return challenges && challenges->isDone; }
  };
  using DayType = DailyRecord::DayType;

  struct WeeklyRecord {
    int weekOfMonth = 0;
    std::vector<std::shared_ptr<DailyRecord>> dailyRecords;
  };

  struct MonthlyRecord {
    int firstWeekNoneDay = 0;
    Day monthDay;
    std::shared_ptr<MonthlyMedal> monthlyMedal;
    std::vector<WeeklyRecord> weeklyRecords;
    std::vector<std::shared_ptr<DailyRecord>> alldailyRecords;
    std::vector<std::shared_ptr<DailyRecord>> dailyRecords;

    int year() const;
    int month() const;
    int selectedDay() const { return _selectedDay; }
    // Ignores blank and locked days.
    void SetSelectedDay(int value);
    DailyRecord& selectedDailyRecord() const { return *dailyRecords.at(_selectedDay - 1); }
    std::shared_ptr<Challenge> ChallengeOf(int dayOfMonth) const;

   private:
    int _selectedDay = 0;
  };
  using MonthlyRecords = std::vector<std::pair<int, std::shared_ptr<MonthlyRecord>>>;

  // Codes of a day in the month record: open, won on a later day, won on its own day.
  static constexpr int kOpen = 0;
  static constexpr int kWonLater = 2;
  static constexpr int kWonOnDay = 4;

  TaskDailyChallenge();

  void OnStart() override;
  void OnNewDay() override;
  void OnGameResume() override;
  void OnGameWin() override;
  void OnVersionUpgrade(const std::string& oldVersion) override;
  bool hasGameWinNotificationUI() override { return m_playingChallenge != nullptr; }
  void ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) override;

  const std::shared_ptr<Challenge>& playingChallenge() const { return m_playingChallenge; }
  void SetPlayingChallenge(std::shared_ptr<Challenge> challenge);
  const std::shared_ptr<MonthlyRecord>& currentMonthlyRecord() const {
    return m_currentMonthlyRecord;
  }
  void SetCurrentMonthlyRecord(std::shared_ptr<MonthlyRecord> record) {
    m_currentMonthlyRecord = std::move(record);
  }
  const MonthlyRecords& monthlyRecords() const { return m_monthlyRecords; }
  // The record of that month number, or none.
  std::shared_ptr<MonthlyRecord> MonthlyRecordOf(int month) const;
  const std::map<int, YearlyMedal>& yearlyMedals() const { return m_yearlyMedals; }
  bool hasNew() const;
  bool isAvailable() const { return true; }
  int allTimeMedal() const;
  void SetAllTimeMedal(int value);
  bool isNewTrophy() const;
  void SetIsNewTrophy(bool value);
  void SetIsTodayChallenge(bool value);

  // Binds the challenge of that date in today's records as the one played: the record of its
  // month becomes current. False when neither month shown holds the date.
  bool PlayChallengeOf(Day day);

  void ReadYearlyMedals();
  void ReadMonthlyRecord(bool currentMonth);
  void RefreshRecord();
  void ResetSelectedDay();
  // 0 bronze, 1 silver, 2 gold: a trophy reached by the current record's latest medal.
  std::optional<int> GetTrophyIndex() const;
  void ShowNotification();
  bool hasShowNotification() const;

  // The stored month code: three groups of ten 3-bit day codes, and day 31 as a digit.
  static std::string EncodeMonth(const std::vector<int>& dayCodes);
  // 31 codes; a text of any length but 15 or 16 reads as all open.
  static std::vector<int> DecodeMonth(const std::string& code);

 private:
  std::shared_ptr<MonthlyRecord> BuildMonthlyRecord(Day reference, const std::vector<int>& codes);
  void BindPlayingChallenge();
  void WriteMonth(const MonthlyRecord& record);

  std::shared_ptr<Challenge> m_playingChallenge;
  std::shared_ptr<MonthlyRecord> m_currentMonthlyRecord;
  MonthlyRecords m_monthlyRecords;
  std::map<int, YearlyMedal> m_yearlyMedals;
};
