/*
 * Runs the pause menu, whose buttons close it and then call back to the opener. Show stores the
 * callbacks and the kind of deal before Start uses them to set up the buttons.
 */
#include "game/menus/pause_dialog.h"

#include "framework/sound/sfx_mgr.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

void PauseDialog::Show(bool isRandom, Action newDealCallback, Action restartCallback,
                       Action giveUpCallback) {
  ShowDialog<PauseDialog>(UIDialogName::PauseDialog, [&](PauseDialog& dialog) {
    dialog.m_isRandom = isRandom;
    dialog.m_newDealCallback = std::move(newDealCallback);
    dialog.m_restartCallback = std::move(restartCallback);
    dialog.m_giveUpCallback = std::move(giveUpCallback);
  });
}

void PauseDialog::Start() {
  const bool hasWon = DataMgr::S().player().totalWinCount() > 0;
  // A random deal with no win yet still hides New Deal; after one win it shows.
  m_buttonNewGame->object().SetActive(m_isRandom && hasWon);
  m_buttonHomePage->object().SetActive(hasWon);
  m_buttonNewGame->onClick.Add(this, [this] { CloseAndRun(m_newDealCallback); });
  m_buttonRestart->onClick.Add(this, [this] { CloseAndRun(m_restartCallback); });
  m_buttonHomePage->onClick.Add(this, [this] { CloseAndRun(m_giveUpCallback); });
  m_buttonClose->onClick.Add(this, [] { DismissDialog(UIDialogName::PauseDialog); });
}

void PauseDialog::CloseAndRun(Action& action) {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Taken out of the dialog first, because the member may be gone once the dialog closes.
  Action run = std::move(action);
  UIMgr::S().CloseUIDialog(UIDialogName::PauseDialog);
  if (run) run();
}
