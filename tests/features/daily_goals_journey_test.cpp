/*
 * Follows the three daily goals from a win or a video to the paid chest, and over local midnight,
 * when they begin again. Many checks read one stored line of id-progress-claimed parts: in
 * 1-2-1,2-0-0,3-2-0 goal 1 stands at 2 and is claimed, while goal 3 stands at 2 unclaimed. Presets
 * and the clock are set before the launch, and a preset record also needs today's day mark, or the
 * launch would not keep it. Coins are compared with the amount held at the start.
 */
#include <fmt/format.h>

#include "features/daily_goals/daily_goal_buttons.h"
#include "features/daily_goals/task_daily_goals.h"
#include "features/feature_journey.h"
#include "features/star_chest/task_star_chest.h"
#include "framework/loc.h"

namespace {

using namespace std::chrono;
using GoalType = TaskDailyGoals::DailyGoalType;

constexpr char kProgress[] = "Task_5_Progress";
constexpr char kDayMark[] = "Public_Task_PreDay";

class DailyGoalsJourney : public FeatureJourney {
 protected:
  static TaskDailyGoals::Goal& goal(GoalType type) {
    return *TaskDailyGoals::S()->GetDailyGoalByType(type);
  }
  int coins() { return PrefInt("Player_coins"); }
  // Stores today's day mark, so that the first start keeps a preset record.
  void MarkTodaySeen() {
    // Rounds m_options.now down to its day, so a test that moves the clock has to do so before
    // this call.
    const auto midnight = floor<days>(m_options.now);
    PresetPref(kDayMark,
               static_cast<int>(duration_cast<seconds>(midnight.time_since_epoch()).count()));
  }
};

TEST_F(DailyGoalsJourney, TwoWinsFinishTheWinGoalWhichPaysOnceAndSurvivesARestart) {
  LaunchToTable();
  const int start = coins();
  WinDeal();
  EXPECT_FALSE(IsOpen("DailyGoalDialog")) << "one win of two finishes nothing";
  LeaveTheWin();
  // What a win pays is measured here, not assumed. The totals below rely on the second win paying
  // the same.
  const int winCoins = coins() - start;
  EXPECT_EQ(PrefText(kProgress), "1-1-0,2-0-0,3-1-0");

  WinDeal();
  // The second win fills the first star chest too; it comes first.
  ASSERT_TRUE(IsOpen("StarChest"));
  ClaimStarChest();
  int chestCoins = 0;
  for (const auto& reward : TaskStarChest::S()->GetRewardInfos()) chestCoins += reward.coins;
  // Waits for either dialog, so that results shown too early fail on the next line at once and not
  // by running into the limit.
  WaitUntil([&] { return IsOpen("DailyGoalDialog") || IsOpen("ResultDialog"); }, 20);
  ASSERT_TRUE(IsOpen("DailyGoalDialog")) << "the finished goal is claimed before the results";
  EXPECT_FALSE(IsOpen("ResultDialog"));
  Wait(0.8);  // Eased in.
  Shot("daily_goal_claiming");
  EXPECT_FALSE(Exists("DailyGoalDialog/buttonClose")) << "the dialog closes itself";
  WaitUntilOpen("DailyGoalRewardDialog", 15);
  Wait(1.5);
  Shot("daily_goal_reward");
  EXPECT_EQ(TextOf("DailyGoalRewardDialog/textPicReward"), "+50");
  EXPECT_EQ(CollectGoalChests(), 1);
  LeaveTheWin();
  // Two wins, 50 for the first goal claimed, and the chest's coins. A goal paid twice would show
  // as a surplus here or after the restart.
  EXPECT_EQ(coins(), start + 2 * winCoins + 50 + chestCoins);
  EXPECT_EQ(PrefText(kProgress), "1-2-1,2-0-0,3-2-0");

  RestartToTable();
  EXPECT_FALSE(IsOpen("DailyGoalDialog"));
  EXPECT_EQ(coins(), start + 2 * winCoins + 50 + chestCoins) << "paid once";
  EXPECT_TRUE(goal(GoalType::Play).isFinishedAndClaimed());
  EXPECT_EQ(TextOf("buttonDaily/textCount"), "1/3");
  TapWhenReady("buttonDaily");
  WaitUntilOpen("DailyGoalDialog");
  Wait(1);
  Shot("daily_goal_dialog");
  EXPECT_TRUE(IsTappable("DailyGoalDialog/buttonClose"));
  const Names rows = TextsIn("DailyGoalDialog/goTaskCellContent");
  EXPECT_THAT(rows, testing::IsSupersetOf({"Win 2 games", "2/2", "0/1", "2/3"}));
  Tap("DailyGoalDialog/buttonClose");
  WaitUntilClosed("DailyGoalDialog");
}

TEST_F(DailyGoalsJourney, ThreeGoalsClaimedTogetherPayFiftyTimesOneTwoThree) {
  PresetPref(kProgress, std::string("1-2-0,2-1-0,3-3-0"));
  MarkTodaySeen();
  LaunchToTable();
  const int start = coins();
  // Claims directly, without a win, so the coins gained come from the goals alone: 50 * 1 + 50 * 2
  // + 50 * 3 = 300.
  TaskDailyGoals::S()->ProcessDailyGoals(1.5f, {});
  WaitUntilOpen("DailyGoalDialog");
  RunFrames(2);
  EXPECT_EQ(coins(), start + 50 + 100 + 150) << "credited before any chest shows";
  EXPECT_EQ(CollectGoalChests(), 3);
  EXPECT_EQ(PrefText(kProgress), "1-2-1,2-1-1,3-3-1");
  WaitUntilTable();
}

TEST_F(DailyGoalsJourney, TheVideoRowFinishesItsGoalAndTheDialogClaimsIt) {
  LaunchToTable();
  const int start = coins();
  TapWhenReady("buttonDaily");
  WaitUntilOpen("DailyGoalDialog");
  Wait(1);
  TapWhenReady("DailyGoalDialog/goTaskCell0/buttonGo");
  // The first row is the win goal: Go deals anew.
  WaitUntilTable();
  EXPECT_FALSE(IsOpen("DailyGoalDialog"));

  TapWhenReady("buttonDaily");
  WaitUntilOpen("DailyGoalDialog");
  Wait(1);
  TapWhenReady("DailyGoalDialog/goTaskCell2/buttonGo");
  WaitUntil([&] { return IsOpen("DailyGoalRewardDialog"); }, 15);
  EXPECT_EQ(CollectGoalChests(), 1);
  EXPECT_TRUE(goal(GoalType::PlayOrWatchVideo).isFinishedAndClaimed());
  // The pay follows the order of claiming, not the goal: goal 3 brings 50 here because it is the
  // first one claimed. One video finishes it, although it would take three wins.
  EXPECT_EQ(coins(), start + 100 + 50) << "the video's coins and the first goal's";
}

class DailyGoalsDayTurn : public DailyGoalsJourney, public testing::WithParamInterface<DayTurn> {};

// The goals renew once at each local midnight, whatever the calendar does there.
TEST_P(DailyGoalsDayTurn, TheGoalsRenewAtMidnightAndTheNoticeFliesIn) {
  m_options.engine.timeZone = GetParam().zone;
  m_options.now = GetParam().start - days{1};
  LaunchToTable();
  // Gets the first day behind the player. The notice of this change has to be gone before the next
  // midnight is tested, or it could be taken for the new one.
  AwayUntil(GetParam().start);
  // A player of more than a day is told of the new goals.
  WaitUntil([&] { return IsOpen("DailyGoalNotification"); }, 20);
  WaitUntilClosed("DailyGoalNotification", 20);
  WinDeal();
  LeaveTheWin();
  ASSERT_EQ(PrefText(kProgress), "1-1-0,2-0-0,3-1-0");

  // The time away comes with the parameter, because a local day need not last 24 hours.
  AwayAndBack(static_cast<double>(GetParam().away.count()));
  WaitUntil([&] { return IsOpen("DailyGoalNotification"); }, 20);
  EXPECT_EQ(PrefText(kProgress), "1-0-0,2-0-0,3-0-0");
  Wait(1);
  Shot(std::string("daily_goal_notice_") + GetParam().name);
  WaitUntilClosed("DailyGoalNotification", 20);
  WinDeal();
  LeaveTheWin();
  EXPECT_EQ(PrefText(kProgress), "1-1-0,2-0-0,3-1-0") << "the new day's win counts once";
  RestartToTable();
  EXPECT_EQ(PrefText(kProgress), "1-1-0,2-0-0,3-1-0") << "the same day after a restart";
}

INSTANTIATE_TEST_SUITE_P(Calendar, DailyGoalsDayTurn, testing::ValuesIn(kDayTurns), NameOfTurn);

TEST_F(DailyGoalsJourney, TheSameDayOnAnotherClockKeepsTheGoals) {
  LaunchToTable();
  WinDeal();
  LeaveTheWin();
  // An hour away stays within the same day, so goals that renewed on every return, and not by the
  // date, would be caught here.
  AwayAndBack(3600);
  Wait(2);
  EXPECT_EQ(PrefText(kProgress), "1-1-0,2-0-0,3-1-0");
  EXPECT_FALSE(IsOpen("DailyGoalNotification"));
}

struct StoredRecord {
  const char* stored;
  const char* read;  // As written back: id-progress-claimed for the three goals.
};

class DailyGoalsStoredRecord : public DailyGoalsJourney,
                               public testing::WithParamInterface<StoredRecord> {};

TEST_P(DailyGoalsStoredRecord, ReadsWhatItCanAndResetsTheRest) {
  PresetPref(kProgress, std::string(GetParam().stored));
  MarkTodaySeen();
  LaunchToTable();
  std::string read;
  // Built from the goals in memory, not from the preference, so it shows how the launch understood
  // the stored line.
  for (const TaskDailyGoals::Goal& goal : TaskDailyGoals::S()->GetAllDailyGoals()) {
    read += (read.empty() ? "" : ",") + goal.record();
  }
  EXPECT_EQ(read, GetParam().read);
}

// In the first case progress 3 is cut to the goal's value of 2. In the second goal 2 comes twice,
// and the later, incomplete 2-5 undoes the good 2-1-0.
INSTANTIATE_TEST_SUITE_P(
    Records, DailyGoalsStoredRecord,
    testing::Values(StoredRecord{"1-3-1,2-0-0,3-1-0",
                                 "1-2-1,2-0-0,3-1-0"},               // Finished at its value.
                    StoredRecord{"2-1-0,2-5", "1-0-0,2-0-0,3-0-0"},  // Two parts reset.
                    StoredRecord{"x-1-1,9-1-1,1-1-0", "1-1-0,2-0-0,3-0-0"},  // Unknown ids skipped.
                    StoredRecord{"1-abc-1,3-2-7", "1-0-0,2-0-0,3-2-0"},      // Claimed only as 1.
                    StoredRecord{",,,", "1-0-0,2-0-0,3-0-0"}));

TEST_F(DailyGoalsJourney, TheTableHasOneRowPerGoalTypeWithItsValueInTheTitle) {
  LaunchToTable();
  const auto& goals = TaskDailyGoals::S()->GetAllDailyGoals();
  ASSERT_EQ(goals.size(), 3u);
  // Place, id and type have to agree, with id 1 at index 0. The stored line and the dialog's rows
  // follow the same order, so goTaskCell2 belongs to goal 3.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(goals[i].goalID, i + 1);
    EXPECT_EQ(static_cast<int>(goals[i].conditionType), i + 1);
    EXPECT_GE(goals[i].conditionValue, 1);
    EXPECT_THAT(Loc::Get(goals[i].title), testing::HasSubstr("{0}")) << goals[i].title;
  }
}

// A page replaced while the button pulses must not leave the notice queue waiting for ever.
TEST_F(DailyGoalsJourney, ANewDealDuringTheButtonPulseLetsTheNextNoticeShow) {
  m_options.now = sys_days{March / 7 / 2026} + 23h + 59min;
  LaunchToTable();
  // 120 s from 23:59 lead over midnight into March 8, which calls up the first notice.
  AwayAndBack(120);
  WaitUntil([&] { return IsOpen("DailyGoalNotification"); }, 20);
  WaitUntil([&] { return !IsOpen("DailyGoalNotification"); }, 20);
  // The pulse runs now; the page, and the button with it, goes under it.
  ASSERT_TRUE(ButtonDaily::S());
  ButtonDaily::S()->object().Destroy();
  RunFrames(2);
  // March 9 is a new day again, so another notice is due. If the lost pulse still held the queue,
  // the wait below would run out.
  AwayUntil(sys_days{March / 9 / 2026} + 10h);
  WaitUntil([&] { return IsOpen("DailyGoalNotification"); }, 20);
}

}  // namespace
