/*
 * Checks how the game page reacts when play resumes and when dialogs cover the table. Both tests
 * launch, wait for a tappable undo button and then work on the round held by GameMgr.
 */
#include "game/game_page.h"

#include "features/daily_goals/daily_goal_buttons.h"
#include "game/game_mgr.h"
#include "game/menus/button_mode.h"
#include "support/game_test.h"
#include "ui/ui_mgr.h"

namespace {

class GamePageTest : public GameTest {
 protected:
  void LaunchToPage() {
    Launch();
    WaitUntil([&] { return IsTappable("buttonUndo"); });
  }
  // Needs a round in play, so call it after LaunchToPage.
  static GameMgr::Round& Playing() { return *GameMgr::S()->playingRound(); }
};

// An auto-completion that stops short leaves the deal in play, and the player needs the bar back.
TEST_F(GamePageTest, TheControlBarAndTheButtonsComeBackWhenTheDealIsPlayableAgain) {
  LaunchToPage();
  // As while the deal plays itself.
  ObjectAt("gameControlBar").SetActive(false);
  ButtonMode::S()->bDisable = true;
  ButtonDaily::S()->bDisable = true;
  ASSERT_EQ(Playing().status(), GameMgr::Round::Status::Playing);
  // Calls the table's move callback directly; with the round still Playing, it has to undo all
  // three changes above.
  GameMgr::S()->playingTableUI->moveCallback();
  RunFrames();
  EXPECT_TRUE(Exists("buttonUndo"));
  EXPECT_FALSE(ButtonMode::S()->bDisable);
  EXPECT_FALSE(ButtonDaily::S()->bDisable);
}

TEST_F(GamePageTest, DialogsOverTheTableStopItsClockUntilTheLastCloses) {
  LaunchToPage();
  Wait(2);
  const int before = Playing().timePassed();
  UIMgr::S().OpenUIDialog(UIDialogName::MagicWandDialog);
  UIMgr::S().OpenUIDialog(UIDialogName::HomeDialog);
  Wait(3);
  EXPECT_EQ(Playing().timePassed(), before);
  UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
  Wait(3);
  // One dialog is still open, so closing the upper one must not restart the clock.
  EXPECT_EQ(Playing().timePassed(), before);
  UIMgr::S().CloseUIDialog(UIDialogName::MagicWandDialog);
  Wait(3);
  // The time is a whole number, so three seconds of waiting are asked to add at least two.
  EXPECT_GE(Playing().timePassed(), before + 2);
}

}  // namespace
