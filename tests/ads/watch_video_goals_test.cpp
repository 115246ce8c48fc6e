// What a watched video for coins leads to, over the real game.

#include <chrono>

#include "ads/widgets/button_watch_video.h"
#include "features/daily_goals/task_daily_goals.h"
#include "profile/player.h"
#include "support/table_journey.h"
#include "ui/ui_mgr.h"

namespace {

using namespace std::chrono;
using Position = ButtonWatchVideo::Position;

class WatchVideoGoalsTest : public TableJourney {
 protected:
  // A daily goal one win short of done, kept from earlier today.
  void PresetGoalOneWinShort() {
    PresetPref("Task_5_Progress", std::string("1-1-0,2-0-0,3-0-0"));
    const auto midnight = floor<days>(m_options.now);
    PresetPref("Public_Task_PreDay",
               static_cast<int>(duration_cast<seconds>(midnight.time_since_epoch()).count()));
  }
  static void AddButton(Position position, const char* name, float x) {
    Object& button = engine::Instantiate(
        [position](Object& parent) -> Object& { return BuildButtonWatchVideo(parent, position); },
        *UIMgr::S().uiCanvas);
    button.SetName(name);
    button.SetAnchoredPosition({x, 300});
  }
  void WatchVideoOn(const std::string& button) {
    const int coins = DataMgr::S().player().coins();
    TapWhenReady(button + "/buttonContent");
    WaitUntil([&] { return DataMgr::S().player().coins() >= coins + 100; }, 10);
    Wait(2);
  }
};

// The home screen hands a ready goal over to the goal dialog; the game's button leaves it for
// the win.
TEST_F(WatchVideoGoalsTest, OnlyTheHomeButtonsVideoOpensAReadyDailyGoal) {
  // On the game page the button takes turns with the spin button,
  // which is off here and past its first, guided turn.
  WriteSdkConfig(R"({"remote": {"is_video_game_spin": false}})");
  PresetPref("Task_16_LuckySpin", -1);
  PresetGoalOneWinShort();
  PresetPref("Player_totalWinCount", 12);
  PresetPref("Player_totalPlayCount", 12);
  LaunchToTable();
  // Done now, and so not offered at launch.
  TaskDailyGoals::S()->OnGameWin();
  ASSERT_EQ(TaskDailyGoals::S()->unclaimedCount(), 1);
  Shot("game_page_watch_video");

  WatchVideoOn("GamePage/spinSlot/ButtonWatchVideo");
  EXPECT_FALSE(IsOpen("DailyGoalDialog"));
  AddButton(Position::Home, "homeVideo", 0);
  Wait(1);
  WatchVideoOn("homeVideo");
  EXPECT_TRUE(IsOpen("DailyGoalDialog"));
}

}  // namespace
