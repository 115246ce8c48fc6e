/*
 * Shows the trophy of the player's level and, unless disabled, opens the trophy list on a tap.
 */
#include "profile/trophies/button_trophy.h"

#include "profile/player.h"
#include "profile/trophies/trophy_dialog.h"

void ButtonTrophy::Start() {
  Button& button = *object().Get<Button>();
  if (disableButton) {
    button.SetInteractable(false);
  } else {
    button.onClick.Add(&TrophyDialog::Show);
  }
  object().SetScale(m_iconScale);
  // For a player at level 7 this gives 7, or 6 when m_isCurrLevel is off.
  SetData(DataMgr::S().player().level() - (m_isCurrLevel ? 0 : 1));
}

void ButtonTrophy::SetData(int level) { m_trophy->RefreshTrophy(level); }
