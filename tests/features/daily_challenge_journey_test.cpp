/*
 * Drives the daily challenge from the calendar to its win screen and then reads back what was
 * stored: the month's code, the medal counts and the challenge being played. The fixture's helpers
 * run in order: open the calendar, pick a day if the offered one will not do, deal it, win, and
 * watch the win screen to its end. The clock and the preset values are set before the launch that
 * is to read them, and a restart shows what storage kept. The plain tests near the end check the
 * month code alone, without starting the game.
 */
#include <fmt/format.h>

#include "engine/text/localization.h"
#include "features/daily_challenge/daily_challenge_dialog.h"
#include "features/daily_challenge/in_game_daily_challenge_dialog.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "features/feature_journey.h"
#include "framework/utils.h"
#include "game/menus/button_mode.h"

namespace {

using namespace std::chrono;
using Task = TaskDailyChallenge;

// Holds the challenge being played. Empty text means that none is, as after a win screen or once a
// graded deal has replaced the challenge.
constexpr char kPlaying[] = "Task_6_playingChallenge";

class DailyChallengeJourney : public FeatureJourney {
 protected:
  static Task& task() { return *Task::S(); }
  void OpenCalendar() {
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    TapWhenReady("HomeDialog/buttonChallenge");
    WaitUntilOpen("DailyChallenge");
    Wait(0.6);
  }
  void PlaySelectedDay() {
    TapWhenReady("DailyChallenge/buttonPlays");
    WaitUntilClosed("DailyChallenge");
    WaitUntilTable();
  }
  // Through the stamp and any trophy to whatever follows.
  void WatchTheWinScreen() {
    ASSERT_TRUE(IsOpen("InGameDailyChallengeDialog"));
    WaitUntilClosed("InGameDailyChallengeDialog", 20);
  }
  // On the month that the calendar shows.
  void SelectDay(int dayOfMonth) {
    // The record is asked of the dialog and not of the task, because the calendar can be turned
    // back to a month with another number of blank cells.
    const auto& shown = ObjectAt("DailyChallenge").Get<DailyChallengeDialog>()->monthlyRecord();
    // Cells count from 0 and include the blank ones before the 1st. With 2 blanks, day 7 would be
    // cell 7 - 1 + 2 = 8.
    const int index = dayOfMonth - 1 + shown->firstWeekNoneDay;
    TapWhenReady(fmt::format("DailyChallenge/goGrid/Cell{}/buttonMain", index));
  }
  std::string MonthCode(int year, int month) {
    return PrefText(fmt::format("Task_6_MonthlyRecord_{}_{}", year, month));
  }
  static int DayCode(const std::string& code, int day) {
    // A decoded month has 31 entries whatever its real length, with day 7 at index 6. A day
    // outside 1 to 31 makes at() throw.
    return Task::DecodeMonth(code).at(day - 1);
  }
  // Takes the date's midnight with no zone offset. March 7, 2026 is day 20519 since 1970, so its
  // stamp is 20519 * 86400 = 1772841600. An int holds such stamps until January 2038.
  static int LocalStamp(sys_days day) {
    return static_cast<int>(duration_cast<seconds>(day.time_since_epoch()).count());
  }
};

TEST_F(DailyChallengeJourney, TodaysChallengeWonEarnsItsMedalOnceAndSurvivesARestart) {
  LaunchToTable();
  OpenCalendar();
  Shot("daily_challenge_calendar");
  EXPECT_TRUE(IsTappable("DailyChallenge/buttonPlays"));
  EXPECT_EQ(TextOf("DailyChallenge/textDate1"), "March.7");
  EXPECT_EQ(TextOf("DailyChallenge/monthly"), "2026 - 03");
  PlaySelectedDay();
  EXPECT_EQ(GameMgr::S()->GameID(), "challenge");
  EXPECT_NE(PrefText(kPlaying), "");

  WinDeal();
  ASSERT_TRUE(IsOpen("InGameDailyChallengeDialog")) << "the stamp comes first";
  Wait(2.5);
  Shot("daily_challenge_win");
  EXPECT_EQ(TextOf("InGameDailyChallengeDialog/monthly"), "2026-03-07");
  WatchTheWinScreen();
  WaitUntilOpen("DailyGoalDialog", 20);
  EXPECT_EQ(CollectGoalChests(), 1) << "the challenge goal is finished too";
  LeaveTheWin();

  EXPECT_EQ(DayCode(MonthCode(2026, 3), 7), Task::kWonOnDay);
  EXPECT_EQ(PrefInt("Task_6_Medals_2026_3"), 1);
  EXPECT_EQ(PrefInt("Task_6_allTimeMedal"), 1);
  EXPECT_EQ(PrefInt("Task_6_FirstDay"), LocalStamp(sys_days{March / 7 / 2026}));
  EXPECT_EQ(PrefText(kPlaying), "") << "over with its win screen";

  RestartToTable();
  OpenCalendar();
  EXPECT_EQ(TextOf("DailyChallenge/textDate1"), "March.6") << "the latest open day comes first";
  SelectDay(7);
  EXPECT_TRUE(IsTappable("DailyChallenge/buttonReplays"));
  EXPECT_FALSE(Exists("DailyChallenge/buttonPlays"));
  EXPECT_TRUE(Exists("DailyChallenge/goGrid/Cell" +
                     std::to_string(6 + task().currentMonthlyRecord()->firstWeekNoneDay) +
                     "/imageHzW"));

  // A replay and its win change nothing and show no stamp.
  TapWhenReady("DailyChallenge/buttonReplays");
  // PlaySelectedDay will not do for a replay, since it waits for buttonPlays, which a won day
  // lacks.
  WaitUntilClosed("DailyChallenge");
  WaitUntilTable();
  WinDeal();
  EXPECT_FALSE(IsOpen("InGameDailyChallengeDialog"));
  LeaveTheWin();
  EXPECT_EQ(PrefInt("Task_6_allTimeMedal"), 1);
  EXPECT_EQ(PrefInt("Task_6_Medals_2026_3"), 1);
}

// The stamp flies to the bar for longer the more medals the bar holds: 0.5 s and 0.03 s a medal.
// The count of the month's days stands under its trophy, clear of it.
TEST_F(DailyChallengeJourney, TheMonthsTrophyAndItsCountStandApart) {
  LaunchToTable();
  OpenCalendar();
  EXPECT_EQ(TextOf("DailyChallenge/textMaxmedal"), "31");
  const engine::Rect trophy = ObjectAt("DailyChallenge/imageMonthTrophy").ScreenRect();
  const engine::Rect count = ObjectAt("DailyChallenge/textMaxmedal").ScreenRect();
  EXPECT_FALSE(trophy.Overlaps(count));
  // Screen rectangles measure upwards.
  EXPECT_LT(count.Center().y, trophy.min.y) << "the count reads under the trophy";
}

TEST_F(DailyChallengeJourney, TheStampTakesLongerToAFullerBar) {
  constexpr int kMedalsBefore = 20;
  // The twenty days before the 21st are preset as won, which leaves today open for the calendar to
  // offer.
  m_options.now = sys_days{March / 21 / 2026} + 10h;
  PresetPref("Task_6_MonthlyRecord_2026_3",
             Task::EncodeMonth(std::vector<int>(kMedalsBefore, Task::kWonOnDay)));
  PresetPref("Task_6_Medals_2026_3", kMedalsBefore);
  LaunchToTable();
  OpenCalendar();
  PlaySelectedDay();
  WinDeal();
  ASSERT_TRUE(IsOpen("InGameDailyChallengeDialog"));
  // The reference is good only while the dialog exists, so its last use comes before
  // WatchTheWinScreen.
  const auto& dialog = *ObjectAt("InGameDailyChallengeDialog").Get<InGameDailyChallengeDialog>();
  constexpr int kFramesAtMost = 600;
  // Tests the condition before stepping, so one that already holds costs 0 frames. One that does
  // not come true ends at 600 frames, 10 s at 60 a second, which the range checked below rejects.
  const auto framesUntil = [&](const std::function<bool()>& done) {
    int frames = 0;
    for (; !done() && frames < kFramesAtMost; ++frames) RunFrames(1);
    return frames;
  };
  // This count is dropped: the call just brings m_goCrow to m_expPos, where the timing starts.
  framesUntil([&] {
    return engine::Approximately(dialog.m_goCrow->WorldPosition(),
                                 dialog.m_expPos->WorldPosition());
  });
  // From the waypoint: a pause of 0.6 s, the flight, and the stamp's effect goes out.
  const int frames = framesUntil([&] { return !dialog.m_effect->IsActive(); });
  // 0.6 + 0.5 + 20 * 0.03 = 1.7 s, or 102 frames at 60 a second, with two frames allowed either
  // way.
  EXPECT_NEAR(frames / 60.0, 0.6 + 0.5 + kMedalsBefore * 0.03, 2.0 / 60);
  WatchTheWinScreen();
  EXPECT_EQ(PrefInt("Task_6_Medals_2026_3"), kMedalsBefore + 1);
}

// Without a move the deal is not kept for resuming, so the restart brings a graded deal. The
// challenge has to be unbound by then, or winning that other deal would earn the day's medal.
TEST_F(DailyChallengeJourney, AChallengeLeftBeforeItsFirstMoveEarnsNothingLater) {
  LaunchToTable();
  OpenCalendar();
  PlaySelectedDay();
  ASSERT_NE(PrefText(kPlaying), "");
  RestartToTable();
  EXPECT_EQ(PrefText(kPlaying), "") << "a graded deal clears the challenge";
  WinDeal();
  EXPECT_FALSE(IsOpen("InGameDailyChallengeDialog"));
  LeaveTheWin();
  EXPECT_EQ(PrefInt("Task_6_Medals_2026_3"), 0);
}

// The calendar stays open over midnight: its day is found again in the new day's records.
TEST_F(DailyChallengeJourney, ACalendarOpenOverMidnightStillBooksItsWin) {
  // Two minutes before midnight: the wait of 180 s below carries the clock into April 1 while the
  // calendar still shows March 31.
  m_options.now = sys_days{March / 31 / 2026} + 23h + 58min;
  LaunchToTable();
  OpenCalendar();
  EXPECT_EQ(TextOf("DailyChallenge/textDate1"), "March.31");
  Wait(180);
  ASSERT_EQ(year_month_day{engine::Clock::Today()}.month(), April);
  PlaySelectedDay();
  WinDeal();
  WatchTheWinScreen();
  // The win falls on April 1 but belongs to March 31, so March's code gets kWonLater and the medal
  // counts for March.
  EXPECT_EQ(DayCode(MonthCode(2026, 3), 31), Task::kWonLater) << "won, on a later day";
  EXPECT_EQ(PrefInt("Task_6_Medals_2026_3"), 1);
}

TEST_F(DailyChallengeJourney, APreviousMonthsDayResumedAfterARestartIsBookedInItsMonth) {
  // On January 2 the previous month lies in the previous year too, so the booking has to take both
  // year and month from the day played, not from today.
  m_options.now = sys_days{January / 2 / 2027} + 9h;
  LaunchToTable();
  OpenCalendar();
  TapWhenReady("DailyChallenge/buttonL");
  Wait(0.3);
  SelectDay(30);
  EXPECT_EQ(TextOf("DailyChallenge/textDate1"), "December.30");
  PlaySelectedDay();
  // One move stores the deal, so that the restart resumes it.
  TapWhenReady("goHandPile0");
  Wait(2);
  RestartToTable();
  // Guards the premise: on a fresh deal the win below would prove nothing about a resumed
  // challenge.
  ASSERT_TRUE(GameMgr::S()->isResumedRound());
  // The resumed cards come in after the bars.
  Wait(3);
  WinDeal();
  WatchTheWinScreen();
  EXPECT_EQ(DayCode(MonthCode(2026, 12), 30), Task::kWonLater);
  EXPECT_EQ(MonthCode(2026, 12).size(), 16u);
  // An empty January code shows that the win was not booked under today's month as well.
  EXPECT_EQ(MonthCode(2027, 1), "");
}

TEST_F(DailyChallengeJourney, TheTenthMedalOfAMonthHandsOutTheBronzeTrophy) {
  m_options.now = sys_days{March / 15 / 2026} + 10h;
  // Days 1 to 9 are won and today, the 15th, is open, so its win brings the tenth medal. The count
  // is not preset: the 9 expected after the launch has to come from the month code.
  std::vector<int> codes(31, Task::kOpen);
  for (int day = 1; day <= 9; ++day) codes[day - 1] = Task::kWonOnDay;
  PresetPref("Task_6_MonthlyRecord_2026_3", Task::EncodeMonth(codes));
  LaunchToTable();
  EXPECT_EQ(task().currentMonthlyRecord()->monthlyMedal->medals, 9);
  OpenCalendar();
  PlaySelectedDay();
  WinDeal();
  Wait(4.5);
  Shot("daily_challenge_trophy");
  WatchTheWinScreen();
  // The flag outlives the win screen: the calendar shows goNewTag for it, and a visit to the medal
  // room clears it, as the last check of this test confirms.
  EXPECT_TRUE(Pref<int>("Task_6_isNewTrophy") == 1);
  EXPECT_EQ(PrefInt("Task_6_Medals_2026_3"), 10);
  LeaveTheWin();
  // Only the month's name is translated: the title keeps its name, a blank and the year.
  engine::Localization::SetLanguage("Japanese");
  OpenCalendar();
  EXPECT_TRUE(Exists("DailyChallenge/goNewTag"));
  TapWhenReady("DailyChallenge/buttonMedalRoom");
  WaitUntilOpen("MedalRoomDailog");
  Wait(0.6);
  Shot("medal_room");
  EXPECT_EQ(TextOf("MedalRoomDailog/Month3/textDate"), "3月");
  EXPECT_EQ(TextOf("MedalRoomDailog/Month3/textMedalInfo"), "10/31");
  EXPECT_EQ(TextOf("MedalRoomDailog/description/textDate"), "3月 2026");
  EXPECT_THAT(TextOf("MedalRoomDailog/textContent"),
              testing::HasSubstr(engine::Localization::Translate("Silver")));
  EXPECT_FALSE(task().isNewTrophy());
}

// Opened with no challenge being played, the win screen shows the current month a moment and goes.
TEST_F(DailyChallengeJourney, AWinScreenWithNoChallengeShowsItsMonthAndCloses) {
  LaunchToTable();
  // Nothing has been played, so there is no day to name: the title reads 2026-03, where a won
  // challenge gives 2026-03-07.
  InGameDailyChallengeDialog::Show({});
  WaitUntilOpen("InGameDailyChallengeDialog");
  Wait(0.5);
  EXPECT_EQ(TextOf("InGameDailyChallengeDialog/monthly"), "2026-03");
  WaitUntilClosed("InGameDailyChallengeDialog", 10);
}

// The notice writes the day as the player's language does in short, never as the C library would;
// the calendar keeps its own forms in every language, with only the month's name translated.
TEST_F(DailyChallengeJourney, TheDateNoticeSlidesInWithTheDealAndATouchSendsItAway) {
  struct Written {
    const char* language;
    const char* notice;
    const char* selectedDay;
  };
  const Written kWritten[] = {{"English", "3/7/26", "March.7"},
                              {"German", "07.03.26", "März.7"},
                              {"Japanese", "2026/03/07", "3月.7"}};
  LaunchToTable();
  // No pass wins its deal, so March 7 stays open and the next language can play the same day
  // again.
  for (const auto& [language, day, selectedDay] : kWritten) {
    SCOPED_TRACE(language);
    engine::Localization::SetLanguage(language);
    OpenCalendar();
    Shot(fmt::format("daily_challenge_calendar_{}", language));
    EXPECT_EQ(TextOf("DailyChallenge/monthly"), "2026 - 03");
    EXPECT_EQ(TextOf("DailyChallenge/textDate1"), selectedDay);
    PlaySelectedDay();
    WaitUntil([&] { return IsOpen("DailyChallengeDateNotification"); }, 10);
    Wait(1);
    Shot(fmt::format("daily_challenge_notice_{}", language));
    EXPECT_EQ(TextOf("DailyChallengeDateNotification/textPic"),
              engine::Localization::Translate("Daily Challenge") + " " + day);
    Tap("540,1400");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("DailyChallengeDateNotification"));
  }
}

// The mode button tells today's challenge from a past day's and leads back to the calendar.
TEST_F(DailyChallengeJourney, TheModeButtonShowsWhichChallengeIsPlayedAndOpensItsCalendar) {
  // Finds the kind by comparing the bar's sprite with those in m_sprBar: 0 is an ordinary deal, 1
  // a past day's challenge, 2 today's. A sprite that matches none gives -1, which fails the checks
  // below.
  const auto barShown = [] {
    const ButtonMode& mode = *ButtonMode::S();
    for (int kind = 0; kind < ButtonMode::kKinds; ++kind) {
      if (mode.m_imageProgressBar->GetSprite() == mode.m_sprBar[kind]) return kind;
    }
    return -1;
  };
  LaunchToTable();
  EXPECT_EQ(barShown(), 0);
  // On an ordinary deal this button opens StarChestDirectionDialog. In a challenge the same tap
  // has to open the calendar and leave that dialog closed, as checked at the end.
  TapWhenReady("buttonMode");
  WaitUntilOpen("StarChestDirectionDialog");
  TapWhenReady("StarChestDirectionDialog/btnTap");
  WaitUntilClosed("StarChestDirectionDialog");

  OpenCalendar();
  PlaySelectedDay();
  EXPECT_EQ(barShown(), 2) << "today's challenge";
  TapWhenReady("buttonMode");
  WaitUntilOpen("DailyChallenge");
  Wait(0.6);
  SelectDay(3);
  PlaySelectedDay();
  EXPECT_EQ(barShown(), 1) << "a past day's challenge";
  EXPECT_FALSE(IsOpen("StarChestDirectionDialog"));
}

// A restart from the menu replays the challenge as a challenge: the day stays bound, the deal
// carries none of a graded deal's difficulty marks, and its win still earns the medal.
TEST_F(DailyChallengeJourney, ARestartedChallengeIsStillTheChallengeOfItsDay) {
  // Plays a card before restarting, so that the later check for 0 moves proves that the deal began
  // again.
  const auto restartFromTheMenu = [&] {
    TapWhenReady("goHandPile0");
    Wait(2);
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    TapWhenReady("HomeDialog/buttonRestart");
    WaitUntilTable();
  };
  LaunchToTable();
  restartFromTheMenu();
  // An ordinary restart leaves the entry present but empty. A challenge has to lack it altogether,
  // which the checks against std::nullopt below tell apart.
  ASSERT_EQ(playing()->GetUserExtraInfo("ExplicitDifficulty"), "") << "an ordinary restart";

  OpenCalendar();
  PlaySelectedDay();
  const CardGame::Deal deal = playing()->defaultDatas();
  const std::string bound = PrefText(kPlaying);
  restartFromTheMenu();
  EXPECT_EQ(playing()->moves(), 0);
  EXPECT_EQ(playing()->defaultDatas(), deal);
  EXPECT_EQ(GameMgr::S()->GameID(), "challenge");
  EXPECT_EQ(playing()->GetUserExtraInfo("game_mode"), "challenge");
  EXPECT_EQ(PrefText(kPlaying), bound);
  EXPECT_EQ(playing()->GetUserExtraInfo("ExplicitDifficulty"), std::nullopt);
  EXPECT_EQ(playing()->GetUserExtraInfo("ImplicitDifficulty"), std::nullopt);

  WinDeal();
  WatchTheWinScreen();
  EXPECT_EQ(PrefInt("Task_6_Medals_2026_3"), 1);
}

// The menu's challenge tile is marked while a day up to today's date waits in either month.
TEST_F(DailyChallengeJourney, TheMenuMarksTheChallengeWhileADayWaits) {
  const auto openMenu = [&] {
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    Wait(1);
  };
  LaunchToTable();
  openMenu();
  Wait(1);  // Every tile has popped in.
  Shot("home_menu_challenge_marked");
  EXPECT_TRUE(Exists("HomeDialog/buttonChallenge/imageNewtag"));
  Quit();

  // Each month's first seven days won, today being the 7th of March.
  const auto firstWeekWon = [](int days) {
    // February keeps its 8th to 28th open and March its 8th to 31st. None of these may set the
    // mark, since days count only up to the 7th in both months.
    std::vector<int> codes(days, Task::kOpen);
    std::fill_n(codes.begin(), 7, Task::kWonOnDay);
    return Task::EncodeMonth(codes);
  };
  PresetPref("Task_6_MonthlyRecord_2026_3", firstWeekWon(31));
  PresetPref("Task_6_MonthlyRecord_2026_2", firstWeekWon(28));
  LaunchToTable();
  openMenu();
  EXPECT_FALSE(Exists("HomeDialog/buttonChallenge/imageNewtag"))
      << "the later days of last month do not count";
  TapWhenReady("HomeDialog/buttonChallenge");
  WaitUntilOpen("DailyChallenge");
}

// A day takes 3 bits, the first of a group lowest: days 1 and 2 give 4 + 4 * 8, and day 5 gives 2
// * 8^4 = 8192, together 8228. Ten days make 30 bits, written as 5 characters, and day 31 follows
// as a single digit.
TEST(DailyChallengeMonthCode, PacksThreeGroupsOfTenDaysAndDayThirtyOne) {
  std::vector<int> march(31, Task::kOpen);
  march[0] = march[1] = march[30] = Task::kWonOnDay;
  march[4] = Task::kWonLater;
  const std::string code = Task::EncodeMonth(march);
  ASSERT_EQ(code.size(), 16u);
  EXPECT_EQ(Utils::Int30Decode(code.substr(0, 5)), 4 + 4 * 8 + 2 * 4096);
  EXPECT_EQ(Utils::Int30Decode(code.substr(5, 5)), 0);
  EXPECT_EQ(code.back(), '4');
  EXPECT_EQ(Task::DecodeMonth(code), march);

  // With 28 days there is no day 31 to write, so the sixteenth character is left off. Reading
  // still gives 31 entries, those past the 28th open.
  const std::vector<int> february(28, Task::kWonLater);
  const std::string short_ = Task::EncodeMonth(february);
  EXPECT_EQ(short_.size(), 15u);
  std::vector<int> read = Task::DecodeMonth(short_);
  EXPECT_EQ(read[27], Task::kWonLater);
  EXPECT_EQ(read[28], Task::kOpen);
  EXPECT_EQ(read[30], Task::kOpen);
}

TEST(DailyChallengeMonthCode, AMalformedCodeReadsAsAllOpen) {
  const std::vector<int> open(31, Task::kOpen);
  std::vector<int> march(31, Task::kWonOnDay);
  const std::string good = Task::EncodeMonth(march);
  // Lengths of 0, 3, 14 and 18 fit neither 15 nor 16, and nothing of such a code is kept, even
  // where its first groups are good.
  for (const std::string& bad :
       {std::string(), std::string("abc"), good.substr(0, 14), good + "00"}) {
    EXPECT_EQ(Task::DecodeMonth(bad), open) << bad;
  }
  // A last day that is no known code is open; the rest still reads.
  std::vector<int> read = Task::DecodeMonth(good.substr(0, 15) + "9");
  EXPECT_EQ(read[30], Task::kOpen);
  EXPECT_EQ(read[0], Task::kWonOnDay);
}

struct StoredState {
  const char* key;
  engine::Prefs::Value value;
};

class DailyChallengeStoredState : public DailyChallengeJourney,
                                  public testing::WithParamInterface<StoredState> {};

// Damaged or impossible stored values read as nothing won and nothing played.
TEST_P(DailyChallengeStoredState, FallsBackToItsDefault) {
  // The same checks run for each preset, so a bad value under one key must not disturb what is
  // read from the others.
  PresetPref(GetParam().key, GetParam().value);
  LaunchToTable();
  EXPECT_EQ(task().currentMonthlyRecord()->monthlyMedal->medals, 0);
  EXPECT_FALSE(task().playingChallenge());
  EXPECT_EQ(task().allTimeMedal(), 0);
  EXPECT_TRUE(task().hasNew());
}

// The cases are a month code of 4 characters, month counts above 31 and below 0, a negative total,
// JSON cut short, and a day stamp of 1000 s, which is no midnight.
INSTANTIATE_TEST_SUITE_P(
    Values, DailyChallengeStoredState,
    testing::Values(StoredState{"Task_6_MonthlyRecord_2026_3", std::string("%%%%")},
                    StoredState{"Task_6_Medals_2026_3", 99},
                    StoredState{"Task_6_Medals_2026_3", -4}, StoredState{"Task_6_allTimeMedal", -7},
                    StoredState{"Task_6_playingChallenge", std::string("{\"type\":2,")},
                    StoredState{"Task_6_playingChallenge",
                                std::string(R"({"type":2,"m_dayTimestamp":1000})")}));

}  // namespace
