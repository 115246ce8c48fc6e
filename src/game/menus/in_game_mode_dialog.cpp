/*
 * Asks what to do with a changed suit count and gives the caller a yes or no. Show stores the
 * callback, Start wires the three buttons, and they all go through Answer, which reports and
 * closes.
 */
#include "game/menus/in_game_mode_dialog.h"

#include "framework/events/event_system.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/records/ta_data.h"
#include "ui/ui_mgr.h"

void InGameModeDialog::Show(CallBack callBack) {
  ShowDialog<InGameModeDialog>(UIDialogName::InGameModeDialog, [&](InGameModeDialog& dialog) {
    dialog.m_callBack = std::move(callBack);
  });
}

void InGameModeDialog::Start() {
  TAData::Event::Send(TAData::Event::panel(TAPanelId::change_any_time));
  // The answer is given first, so that the new suit count is stored before the new deal.
  m_newDealButton->onClick.Add(this, [this] {
    // Answer closes this dialog, so the lines after it use nothing of the dialog.
    Answer(true);
    Korva::EventSystem::S().Send(GameMessage::StartNewGame, -1);
    UIMgr::S().CloseUIDialog(UIDialogName::SettingDialog);
  });
  m_okButton->onClick.Add(this, [this] { Answer(true); });
  m_cancelButton->onClick.Add(this, [this] { Answer(false); });
}

void InGameModeDialog::Answer(bool accepted) {
  // Moved to a local first, so the callback does not depend on the dialog while it runs.
  CallBack callBack = std::move(m_callBack);
  if (callBack) callBack(accepted);
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::S().CloseUIDialog(UIDialogName::InGameModeDialog);
}
