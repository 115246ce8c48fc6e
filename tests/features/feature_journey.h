#pragma once

#include <chrono>
#include <string>

#include "game/game_mgr.h"
#include "support/table_journey.h"

// The turns of the calendar that a daily reward must survive: a month's end, a year's end in a
// zone behind UTC, and the night the clocks go forward. `start` (UTC) is late in the local day,
// and `away` carries the player past the local midnight.
struct DayTurn {
  const char* name;
  const char* zone;
  std::chrono::sys_seconds start;
  std::chrono::seconds away;
};

inline const DayTurn kDayTurns[] = {
    {"month_end", "UTC",
     std::chrono::sys_days{std::chrono::March / 31 / 2026} + std::chrono::hours{23} +
         std::chrono::minutes{50},
     std::chrono::minutes{20}},
    {"year_end", "America/New_York",
     std::chrono::sys_days{std::chrono::January / 1 / 2027} + std::chrono::hours{4} +
         std::chrono::minutes{30},
     std::chrono::hours{1}},
    {"daylight_saving", "Europe/Berlin",
     std::chrono::sys_days{std::chrono::March / 28 / 2026} + std::chrono::hours{22} +
         std::chrono::minutes{30},
     std::chrono::hours{2}},
};

inline std::string NameOfTurn(const testing::TestParamInfo<DayTurn>& info) {
  return info.param.name;
}

// Journeys through the daily rewards. Deals are won through the test switch's button, so a test
// reaches the rewards in a few taps; time moves by the driver's clock.
class FeatureJourney : public TableJourney {
 protected:
  FeatureJourney() { WriteSdkConfig(R"({"testSwitches": ["TestWin"]})"); }

  void RestartToTable() {
    Restart();
    WaitUntilTable();
  }

  // Wins the deal in play, leaves the best score and the level-up behind, and stops at the first
  // reward screen of the win, or at the results.
  void WinDeal() {
    TapWhenReady("buttonTestWin");
    WaitUntil([&] { return AtAWinScreen(); }, 40);
    if (IsOpen("LevelUpDialog")) TapWhenReady("LevelUpDialog/buttonDone");
    WaitUntil([&] { return AtAWinScreen() && !IsOpen("LevelUpDialog"); }, 20);
    RunFrames(2);
  }
  // Through every reward of a win to the results, once they have rolled in.
  void WinToResults() {
    WinDeal();
    LeaveTheRewards();
    Wait(2);
  }

  std::string PrefText(std::string_view key) { return Pref<std::string>(key).value_or(""); }
  // In the background for that long, and back past the pause panel.
  void AwayAndBack(double seconds) {
    Away(seconds);
    RunFrames(3);
    if (!IsOpen("PausePanel")) return;
    TapWhenReady("PausePanel/buttonStart");
    WaitUntilClosed("PausePanel");
  }
  // Moves the clock to a later moment, as the player would come back then.
  void AwayUntil(std::chrono::sys_seconds when) {
    const auto now = std::chrono::floor<std::chrono::seconds>(driver().Now());
    AwayAndBack(static_cast<double>((when - now).count()));
  }
};
