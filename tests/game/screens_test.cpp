/*
 * Opens the win dialogs, menus and pause panels over a dealt table, to check one translated label
 * and to take a named screenshot of each screen. The screenshot test does all its work in a single
 * launch, so the order matters: dialogs opened for one shot stay up or are closed before the next,
 * and player state set along the way carries on. The waits give each screen time to animate before
 * it is shot.
 */
#include "engine/scene/time.h"
#include "framework/defines/game_defines.h"
#include "framework/events/event_system.h"
#include "game/dev/test_dialog.h"
#include "game/menus/home_dialog.h"
#include "game/menus/in_game_mode_dialog.h"
#include "game/menus/pause_panel.h"
#include "game/screens_fixture.h"
#include "game/win/best_score_dialog.h"
#include "game/win/level_up_dialog.h"
#include "game/win/result_dialog.h"
#include "game/win/result_reward_dialog.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "profile/record.h"

namespace {

// Japanese says "new record" in a word of its own, not the "new" of a new arrival.
TEST_F(ScreensTest, TheWinMarksANewRecordAsOne) {
  // The locale is a launch option, so it is set before the game starts.
  m_options.engine.locale = "ja_JP.UTF-8";
  LaunchWithScreens();
  Record& record = DataMgr::S().record();
  constexpr int kScore = 1186, kMoves = 143, kSeconds = 412;
  record.AddNewRecord(true, record.lastRound(), kScore, kMoves, kSeconds);
  ResultDialog::Show({});
  Wait(3);
  EXPECT_EQ(TextOf("ResultDialog/goScoreNew/label"), "新記録");
}

TEST_F(ScreensTest, Shots) {
  LaunchWithScreens();
  BestScoreDialog::Show({});
  Wait(2);
  Shot("best_score");
  // BestScoreDialog closes on this event and not by itself, so sending it clears the way for the
  // level-up shot.
  Korva::EventSystem::S().Send(UICommonMessage::TopBarHide);
  Wait(1);
  LevelUpDialog::Show(1, 2, {});
  Wait(1.5);
  Shot("level_up");
  TapWhenReady("LevelUpDialog/buttonDone");
  ResultDialog::Show({});
  Wait(3);
  Shot("result");
  ResultRewardDialog::Show({});
  Wait(4);
  Shot("chest");
  HomeDialog::Show({}, {});
  Wait(2);
  Shot("home");
  UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
  UIMgr::S().CloseUIDialog(UIDialogName::ResultRewardDialog);
  UIMgr::S().CloseUIDialog(UIDialogName::ResultDialog);
  for (UIDialogName name :
       {UIDialogName::InGameModeDialog, UIDialogName::GameRuleDialog, UIDialogName::ScoreRuleDialog,
        UIDialogName::TestDialog, UIDialogName::ShuffleDialog, UIDialogName::PauseDialog,
        UIDialogName::EncourageDialog}) {
    ShowDialog(name);
    Wait(name == UIDialogName::EncourageDialog ? 0.5 : 1.5);
    Shot(NameOf(name));
    UIMgr::S().CloseUIDialog(name);
  }
  DataMgr::S().player().SetTotalWinCount(1);
  PausePanel::Show(PausePanel::PanelType::Quit);
  Wait(1.5);
  Shot("pause_quit");
  // A second Show acts on a panel that is already open, so each panel is closed before the next
  // one is shown.
  PausePanel::ForceClose();
  PausePanel::Show(PausePanel::PanelType::Pause);
  TapWhenReady("PausePanel/buttonWatchVideo");
  Wait(5);
  Shot("pause_reward");
  PausePanel::ForceClose();
}

}  // namespace
