// Faults that the seeded monkey found, each played again on its shortest path.

#include "game/game_mgr.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "support/game_test.h"

namespace {

class MonkeyFindings : public GameTest {
 protected:
  void WaitUntilTableTakesInput() {
    WaitUntil(
        [&] { return IsTappable("buttonUndo") && !GameMgr::S()->playingTableUI->IsAnimating(); },
        20);
  }
};

// The panel that greets a return freezes the game's time, and with it the end of the deal that
// holds the block over the table: the panel must lie above that block, or nothing can be tapped.
TEST_F(MonkeyFindings, ThePanelOnReturnDuringADealFromTheStockCanBeClosed) {
  PresetPref("Player_totalWinCount", 1);
  Launch();
  WaitUntilTableTakesInput();
  Wait(0.5);
  Tap("goHandPile4");
  RunFrames(3);
  ASSERT_TRUE(IsOpen("ControlBlock"));
  Away(30);
  WaitUntilOpen("PausePanel");
  TapWhenReady("PausePanel/buttonStart");
  WaitUntilTableTakesInput();
  EXPECT_FALSE(IsOpen("ControlBlock"));
}

// The first visit of the day pays coins and blocks the screen while they fly; then the list
// opens and the block lifts.
TEST_F(MonkeyFindings, TheFirstVisitToMoreGamesLiftsItsBlock) {
  Launch();
  WaitUntilTableTakesInput();
  DataMgr::S().player().SetDailyWinCount(1);  // The button shows from the day's first win.
  TapWhenReady("buttonPlay");
  WaitUntilOpen("HomeDialog");
  TapWhenReady("HomeDialog/buttonMore");
  WaitUntilClosed("ControlBlock", 3);
  WaitUntilOpen("MoreGameDialog");
}

}  // namespace
