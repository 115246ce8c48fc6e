/*
 * Opens the level-up dialog, fills it with the old and new level, and reports back once Done is
 * tapped. Show stores the levels and the callback on the dialog, Start reads them, and OnClickDone
 * ends the flow.
 */
#include "game/win/level_up_dialog.h"

#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/records/ta_data.h"
#include "ui/ui_mgr.h"

namespace {
constexpr float kFanfareDelay = 0.35f;
}

void LevelUpDialog::Show(int from, int to, Action finishedCallback) {
  // The setup captures by reference, so it has to run before Show returns.
  OpenDialog<LevelUpDialog>(UIDialogName::LevelUpDialog, [&](LevelUpDialog& dialog) {
    dialog.m_fromLevel = from;
    dialog.m_toLevel = to;
    dialog.m_closeCallback = std::move(finishedCallback);
  });
}

void LevelUpDialog::Start() {
  TAData::Event::Send(TAData::Event::panel(TAPanelId::level_up));
  m_textLevels->SetText(Loc::Get("Level") + " " + std::to_string(m_toLevel));
  if (m_imageLastTrophy) m_imageLastTrophy->RefreshTrophy(m_fromLevel);
  if (m_imageCurrentTrophy) m_imageCurrentTrophy->RefreshTrophy(m_toLevel);
  m_buttonDone->onClick.Add(this, &LevelUpDialog::OnClickDone);
  After(kFanfareDelay, [] { SFXMgr::S().Effect(EffectSound::LevelUp); });
}

void LevelUpDialog::OnClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Moved out before the close, so that the call below does not depend on the dialog still
  // existing. It runs last, with this dialog already told to close, and may be empty.
  Action callback = std::move(m_closeCallback);
  UIMgr::S().CloseUIDialog(UIDialogName::LevelUpDialog);
  if (callback) callback();
}
