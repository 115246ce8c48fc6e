#pragma once

#include <chrono>

#include "game/game_mgr.h"
#include "support/table_journey.h"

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
