#include "features/reminders/task_idle_push.h"
#include "features/reminders/task_night_push.h"
#include "features/reminders/task_noon_push.h"
#include "framework/loc.h"
#include "platform/services/ny_push.h"
#include "support/game_test.h"

namespace {

using engine::LocalTime;
using namespace std::chrono_literals;

// 2026-03-07 is a Saturday.
LocalTime On(int day, std::chrono::minutes time, std::chrono::seconds seconds = 0s) {
  return LocalTime(engine::MakeDay(2026, 3, day)) + time + seconds;
}

TEST(IdlePushTime, ItIsMovedIntoTheDaytime) {
  const std::vector<std::pair<LocalTime, LocalTime>> cases = {
      {On(7, 7h + 3min), On(7, 8h + 5min)},    // Left at 07:00.
      {On(7, 20h + 5min), On(7, 20h + 5min)},  // Left at 20:02.
      {On(7, 20h + 6min), On(8, 8h + 5min)},   // Left at 20:03.
      {On(7, 13h + 3min), On(7, 13h + 3min)}, {On(7, 8h + 5min), On(7, 8h + 5min)},
      {On(7, 23h + 59min), On(8, 8h + 5min)},
  };
  for (const auto& [at, expected] : cases) {
    EXPECT_EQ(TaskIdlePush::ConvertToSafeDateTime(at), expected) << engine::FormatTime(at, "%T");
  }
}

TEST(EveningAndNoonPushTimes, FollowTheirRules) {
  // The evening series starts tonight unless 19:50 has come or the goals' reminder is tonight.
  EXPECT_EQ(TaskNightPush::GetNormalNightStartPushTime(On(7, 18h), false), On(7, 19h + 50min));
  EXPECT_EQ(TaskNightPush::GetNormalNightStartPushTime(On(7, 18h), true), On(8, 19h + 50min));
  EXPECT_EQ(TaskNightPush::GetNormalNightStartPushTime(On(7, 19h + 50min), false),
            On(8, 19h + 50min));
  EXPECT_EQ(TaskNightPush::GetNormalNightStartPushTime(On(7, 19h + 50min), true),
            On(8, 19h + 50min));
  // The Saturdays: next week's from a Saturday, and a week later from a Friday that has the
  // next-day reminder on Saturday.
  EXPECT_EQ(TaskNoonPush::GetSaturdayNoonStartPushTime(On(7, 10h), false), On(14, 12h + 35min));
  EXPECT_EQ(TaskNoonPush::GetSaturdayNoonStartPushTime(On(4, 10h), false), On(7, 12h + 35min));
  EXPECT_EQ(TaskNoonPush::GetSaturdayNoonStartPushTime(On(6, 10h), true), On(14, 12h + 35min));
  EXPECT_EQ(TaskNoonPush::GetNextDayNoonPushTime(On(6, 23h)), On(7, 12h + 35min));
}

struct Scheduled {
  int id;
  int seconds;
  std::string body;
};

class RemindersTest : public GameTest {
 protected:
  void LaunchAt(std::chrono::hours hour) {
    m_options.now = std::chrono::sys_days{std::chrono::March / 7 / 2026} + hour;
    Launch();
    WaitUntil([&] { return IsTappable("buttonUndo"); });
    Calls();
  }
  // What the last backgrounds scheduled, and nothing cancelled.
  std::vector<Scheduled> TakeScheduled(int fromId = 0, int toId = 99999) {
    std::vector<Scheduled> scheduled;
    for (const auto& call : Calls("setNotificationNew")) {
      const int id = std::get<int32_t>(call.args.at(3));
      if (id < fromId || id > toId) continue;
      scheduled.push_back(
          {id, std::get<int32_t>(call.args.at(2)), std::get<std::string>(call.args.at(0))});
    }
    return scheduled;
  }
  static std::string Text(const std::string& term) { return NyPush::FormatPushStr(Loc::Get(term)); }
};

TEST_F(RemindersTest, TheIdleReminderFollowsItsCycle) {
  LaunchAt(10h);
  // The first background after installing schedules one, three minutes on.
  Away(600);
  auto idle = TakeScheduled(11200, 11200);
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(idle[0].seconds, 180);
  EXPECT_EQ(idle[0].body, Text("IdlePush1"));
  EXPECT_EQ(idle[0].body.find('#'), std::string::npos) << "the game's name is put in";

  // Back after it showed: the next background schedules none, the one after does, with the next
  // text.
  Away(600);
  EXPECT_TRUE(TakeScheduled(11200, 11200).empty());
  Away(600);
  idle = TakeScheduled(11200, 11200);
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(idle[0].body, Text("IdlePush2"));
}

TEST_F(RemindersTest, TheEveningsAndSaturdaysAreScheduledWithTheirIdsAndTexts) {
  LaunchAt(18h);
  Away(5);
  const auto all = TakeScheduled();
  const auto between = [&](int from, int to) {
    std::vector<Scheduled> found;
    std::ranges::copy_if(all, std::back_inserter(found),
                         [&](const Scheduled& s) { return s.id >= from && s.id <= to; });
    return found;
  };
  const auto evenings = between(11400, 11629);
  // No goal claimed: no 19:35 reminder, and the first evening is tonight.
  ASSERT_EQ(evenings.size(), 30u);
  for (int day = 0; day < 30; ++day) {
    EXPECT_EQ(evenings[day].id, 11600 + day);
    EXPECT_EQ(evenings[day].body, Text("DailyNightPush" + std::to_string(day + 1)));
  }
  // 19:50 less the few seconds that the start and the background took.
  EXPECT_NEAR(evenings[0].seconds, 110 * 60, 10);
  EXPECT_NEAR(evenings[29].seconds - evenings[0].seconds, 29 * 86400, 1);
  // A Saturday: the series starts at 12:35 next week, one a week.
  const auto saturdays = between(11700, 11703);
  ASSERT_EQ(saturdays.size(), 4u);
  for (int week = 0; week < 4; ++week) {
    EXPECT_EQ(saturdays[week].id, 11700 + week);
    EXPECT_EQ(saturdays[week].body, Text("SatNoonPush" + std::to_string(week + 1)));
    EXPECT_NEAR(saturdays[week].seconds, (7 * (week + 1) * 24 * 60 - 325) * 60, 10);
  }
}

// A player who saw two evening texts hears the third next, not the first again.
TEST_F(RemindersTest, TheEveningTextsThatWereShownAreNotRepeated) {
  LaunchAt(18h);
  Away(26 * 3600 + 30 * 60);  // Past tonight's and tomorrow's 19:50.
  Calls();
  Away(5);
  std::map<int, std::string> bodies;
  for (const Scheduled& s : TakeScheduled(11600, 11629)) bodies[s.id] = s.body;
  ASSERT_EQ(bodies.size(), 30u);
  EXPECT_EQ(bodies.at(11600), Text("DailyNightPush3"));
  EXPECT_EQ(bodies.at(11627), Text("DailyNightPush30"));
  EXPECT_EQ(bodies.at(11628), Text("DailyNightPush1"));
}

// A stored rotation index comes from the preferences, which may hold anything.
TEST_F(RemindersTest, ABadRotationIndexStartsTheTextsOver) {
  PresetPref("Task_12_PushStrIndex", -3);
  PresetPref("Task_14_NightPushStrIndex", 77);
  PresetPref("Task_13_SatNoonPushStrIndex", 9);
  LaunchAt(10h);
  Away(5);
  std::map<int, std::string> bodies;
  for (const Scheduled& s : TakeScheduled()) bodies[s.id] = s.body;
  EXPECT_EQ(bodies.at(11200), Text("IdlePush1"));
  EXPECT_EQ(bodies.at(11600), Text("DailyNightPush1"));
  EXPECT_EQ(bodies.at(11629), Text("DailyNightPush30"));
  EXPECT_EQ(bodies.at(11700), Text("SatNoonPush1"));
  EXPECT_EQ(bodies.at(11703), Text("SatNoonPush4"));
  EXPECT_FALSE(bodies.contains(11500)) << "no win today";
}

TEST_F(RemindersTest, SwitchingTheRemindersOffCancelsThem) {
  LaunchAt(10h);
  NyPush::S()->SetCommonPushIsOpen(false);
  NyPush::S()->RefreshNotification();
  RunFrames(2);
  std::set<int> cancelled;
  const auto calls = Calls();
  for (const auto& call : calls) {
    if (call.method == "cancelNotificationNew")
      cancelled.insert(std::get<int32_t>(call.args.at(0)));
    // The sign-in reminder, 11300, follows the reward switch, which stays on.
    if (call.method == "setNotificationNew") {
      EXPECT_EQ(std::get<int32_t>(call.args.at(3)), 11300);
    }
  }
  for (int id : {11200, 11400, 11500, 11600, 11629, 11700, 11703})
    EXPECT_TRUE(cancelled.contains(id)) << id;
}

}  // namespace
