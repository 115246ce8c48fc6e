/*
 * Drives the task manager with five fake tasks that write their calls into one shared log, so a
 * test checks who was called, and in what order, by comparing strings. The fixture hands the
 * manager a factory for these tasks; a test then calls OnStart(), drops the log and goes on to
 * wins, chains of screens or ticks. What must last from one start to the next lies in the stored
 * preferences, whose raw keys the tests read as well.
 */
#include "features/tasks/tasks_mgr.h"

#include <fmt/format.h>

#include "framework/defines/common_data_mgr.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "sandbox/sandbox.h"
#include "support/engine_test.h"

namespace {

using Log = std::vector<std::string>;

// A task that notes each call, and answers the chains as it is told.
class FakeTask : public BasicTask {
 public:
  // The three fields belong to BasicTask, so they are assigned in the body; an initializer list
  // can't name inherited members.
  FakeTask(Log& log, TaskID id, int minLevel, TaskAppLaunchPriority priority) : m_log(log) {
    taskId = id;
    taskMinLevel = minLevel;
    taskAppLaunchPriority = priority;
  }

  // The answer changes as screens are shown: with launchShows at 2 the task says yes twice and
  // then no.
  bool hasAppLaunchNotificationUI() override { return launchShows > 0; }
  bool hasBackToHomeNotificationUI() override { return backShows; }
  bool hasGameWinNotificationUI() override { return winShows; }
  void OnAccept() override { Note("accept"); }
  void OnStart() override { Note("start"); }
  void OnNewDay() override { Note("day"); }
  void OnGameWin() override { Note("win"); }
  void OnVersionUpgrade(const std::string& old) override { Note("upgrade " + old); }
  void OnUpdateTime() override { Note("tick"); }
  // The screen goes at once; a launch screen is shown as often as `launchShows` says.
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback done) override {
    Note("launch");
    // The count drops before done() runs, because done() may lead the chain to ask this task again
    // before it returns. With the old number still in place it would get one yes too many.
    --launchShows;
    done();
  }
  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback done) override {
    Note("home");
    done();
  }
  void ShowGameWinNotificationUI(TaskProcessFinishedCallback done) override {
    Note("gamewin");
    done();
  }

  int launchShows = 0;
  bool backShows = false;
  bool winShows = false;

 private:
  // Writes lines such as "StarChest launch". The tests match them literally, and one by the ending
  // "start", so a changed wording must be changed there too.
  void Note(const std::string& what) {
    m_log.push_back(fmt::format("{} {}", NameOf(taskId), what));
  }

  // Belongs to the fixture, so a task must not be called once the fixture is gone.
  Log& m_log;
};

class TasksMgrTest : public EngineTest {
 protected:
  TasksMgrTest() {
    sandbox::Install();
    CommonDataMgr::S().theDelegate = &DataMgr::S();
    // The lambda builds a new set of tasks at each call and holds `this` to reach the log.
    TasksMgr::SetTaskFactory([this] {
      std::vector<std::unique_ptr<BasicTask>> tasks;
      const auto add = [&](TaskID id, int level, TaskAppLaunchPriority priority) {
        tasks.push_back(std::make_unique<FakeTask>(m_log, id, level, priority));
      };
      // The order here gives the indexes for Task(): 0 DailySign, 1 Rate, 2 StarChest, 3
      // DailyChallenge, 4 GuideSuit. Rate alone asks for a high level, so it is the one left out
      // at a first start.
      add(TaskID::DailySign, 1, TaskAppLaunchPriority::DailySign);
      add(TaskID::Rate, 7, TaskAppLaunchPriority::None);
      add(TaskID::StarChest, 1, TaskAppLaunchPriority::StarChest);
      add(TaskID::DailyChallenge, 1, TaskAppLaunchPriority::DailyChallenge);
      add(TaskID::GuideSuit, 0, TaskAppLaunchPriority::None);
      return tasks;
    });
  }
  // Replaces the factory that holds `this`, so none is left behind that points to a destroyed
  // fixture.
  ~TasksMgrTest() override { TasksMgr::SetTaskFactory({}); }

  // The cast is unchecked and relies on the list holding only what the fixture's factory made. An
  // index past the end throws from at().
  static FakeTask& Task(size_t index) {
    return static_cast<FakeTask&>(*TasksMgr::S().GetAllBasicTasks().at(index));
  }
  // Leaves the log empty, so the next check sees only the calls made since this one.
  Log TakeLog() { return std::exchange(m_log, {}); }

  Log m_log;
};

TEST_F(TasksMgrTest, AFirstStartAcceptsByLevelStoresItsMarksAndStartsThenNewDays) {
  TasksMgr::S().OnStart();
  // The manager goes through the whole list once per step: all acceptances, then all starts, then
  // all new days. Rate is in none of them, as a task that isn't accepted gets no further calls.
  EXPECT_THAT(TakeLog(),
              testing::ElementsAre("DailySign accept", "StarChest accept", "DailyChallenge accept",
                                   "GuideSuit accept", "DailySign start", "StarChest start",
                                   "DailyChallenge start", "GuideSuit start", "DailySign day",
                                   "StarChest day", "DailyChallenge day", "GuideSuit day"));
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_4_IsAccept"), 1);
  // Asks for the key itself, since a task that isn't accepted leaves nothing stored, not even a 0.
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("Task_9_IsAccept"));
  EXPECT_EQ(PlayerPrefsMgr::GetString("Public_Task_LastVersion"), "1.0.0");

  // The same day at the next start: no acceptance and no new day.
  TasksMgr::S().OnStart();
  EXPECT_THAT(TakeLog(), testing::Each(testing::EndsWith("start")));
}

TEST_F(TasksMgrTest, TheWinThatUnlocksATaskAcceptsItBeforeItHearsOfTheWin) {
  TasksMgr::S().OnStart();
  TakeLog();
  // The count has to be in place before OnGameWin(), which compares levels first and then tells
  // the accepted tasks. Six wins are enough for Rate's level 7, so "Rate accept" comes ahead of
  // every "win", and Rate hears of this same win.
  DataMgr::S().player().SetTotalWinCount(6);
  TasksMgr::S().OnGameWin();
  EXPECT_THAT(TakeLog(),
              testing::ElementsAre("Rate accept", "DailySign win", "Rate win", "StarChest win",
                                   "DailyChallenge win", "GuideSuit win"));
}

TEST_F(TasksMgrTest, AnOlderVersionMarkUpgradesEveryTaskOnce) {
  // Differs from the running version, 1.0.0. The start passes this old mark to the tasks and then
  // overwrites it, which is why the second start finds nothing to upgrade.
  PlayerPrefsMgr::SetString("Public_Task_LastVersion", "0.9.9", true);
  TasksMgr::S().OnStart();
  const Log log = TakeLog();
  EXPECT_EQ(std::ranges::count(log, "DailySign upgrade 0.9.9"), 1);
  EXPECT_EQ(PlayerPrefsMgr::GetString("Public_Task_LastVersion"), "1.0.0");
  TasksMgr::S().OnStart();
  EXPECT_THAT(TakeLog(), testing::Not(testing::Contains(testing::HasSubstr("upgrade"))));
}

TEST_F(TasksMgrTest, TheChainsVisitTheirTasksInTheirOrders) {
  TasksMgr::S().OnStart();
  TakeLog();
  Task(0).backShows = Task(4).backShows = true;
  // In the list StarChest stands before DailyChallenge. The win chain must give them the other way
  // round, which shows that it sorts and doesn't just walk the list.
  Task(2).winShows = Task(3).winShows = true;
  int finished = 0;
  TasksMgr::S().ShowBackToHomeNotification([&] { ++finished; });
  // By launch priority, the ties in list order.
  EXPECT_THAT(TakeLog(), testing::ElementsAre("DailySign home", "GuideSuit home"));
  TasksMgr::S().ShowGameWinNotification([&] { ++finished; });
  // By task id: StarChest 8 before DailyChallenge 6 would be wrong.
  EXPECT_THAT(TakeLog(), testing::ElementsAre("DailyChallenge gamewin", "StarChest gamewin"));
  // The fake screens call done() at once, so both chains have ended, with one callback each,
  // before the calls that began them return.
  EXPECT_EQ(finished, 2);
}

TEST_F(TasksMgrTest, TheLaunchChainShowsATaskWhileItAnswersTrueAndTheRestLater) {
  TasksMgr::S().OnStart();
  TakeLog();
  Task(2).launchShows = 2;  // StarChest, priority 801: first.
  Task(0).launchShows = 1;
  // StarChest is asked until its count has gone from 2 to 0, and only then does DailySign get its
  // turn with 1. Nobody wants a screen after that, so the chain is no longer pending.
  TasksMgr::S().ShowAppLaunchNotification();
  EXPECT_THAT(TakeLog(),
              testing::ElementsAre("StarChest launch", "StarChest launch", "DailySign launch"));
  EXPECT_FALSE(TasksMgr::S().appLaunchChainPending());

  // What the first page left over, a later page shows.
  TasksMgr::S().ShowAppLaunchNotification();
  int finished = 0;
  // Nothing is left to show, yet the callback runs once, so a caller can rely on it to carry on.
  TasksMgr::S().ShowRemainingAppLaunchNotifications([&] { ++finished; });
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
  EXPECT_EQ(finished, 1);
}

TEST_F(TasksMgrTest, TheTickComesAtOnceAfterAStartAndThenEverySecondOfGameTime) {
  TasksMgr::S().OnStart();
  // Only a task with this flag gets ticks; the other four stay silent throughout the test.
  Task(0).isCountDown = true;
  TakeLog();
  // The frame runs first to move the game clock, and Update() then reads the new time.
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      RunFrames();
      TasksMgr::S().Update();
    }
  };
  frames(1);
  EXPECT_THAT(TakeLog(), testing::ElementsAre("DailySign tick"));
  // At about a sixtieth of a second per frame, 58 frames make some 0.97 seconds, just short of the
  // next tick. The three frames after them carry it past 1.
  frames(58);
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
  // A second's worth of frames adds up to a hair under 1 in floats.
  frames(3);
  EXPECT_THAT(TakeLog(), testing::ElementsAre("DailySign tick"));
  // The time since the last tick may overshoot by up to one frame, about 0.017, which the
  // tolerance covers.
  EXPECT_NEAR(TasksMgr::S().GetDeltaTime(), 1, 0.02);
}

TEST_F(TasksMgrTest, SettingKeysFollowTheSchemeAndBoolsReadTrueOnlyForOne) {
  auto& tasks = TasksMgr::S();
  tasks.SetTaskSettingInt(TaskID::StarChest, "RealStars", 3, false, true);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_8_RealStars"), 3);
  // The flags decide the key. With `false, true` above, the name got the prefix Task_8_; with
  // `true, false` it is stored just as given.
  tasks.SetTaskSettingString(TaskID::StarChest, "RawKey", "x", true, false);
  EXPECT_EQ(PlayerPrefsMgr::GetString("RawKey"), "x");
  PlayerPrefsMgr::SetInt("Task_8_Flag", 2, false);
  // The default is true here, so a false result proves that the stored 2 was read and didn't count
  // as true. The missing key below falls back to that default.
  EXPECT_FALSE(tasks.GetTaskSettingBool(TaskID::StarChest, "Flag", true, false));
  EXPECT_TRUE(tasks.GetTaskSettingBool(TaskID::StarChest, "Missing", true, false));
  tasks.SetPublicSettingInt("PreDay", 5, true);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Public_Task_PreDay"), 5);
  // This key carries the task's name where the settings above carry its number.
  PlayerPrefsMgr::SetInt("Task_DailySign_IsFinished", 1, false);
  EXPECT_TRUE(tasks.GetTaskIsFinished(TaskID::DailySign));
}

}  // namespace
