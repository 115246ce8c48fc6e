/*
 * Sets the coin label and the remembered count together, so that displayedCoins matches the text
 * after Start.
 */
#include "game/bars/in_game_top_bar.h"

#include "profile/player.h"

void InGameTopBar::Start() { SetDisplayedCoins(DataMgr::S().player().coins()); }

void InGameTopBar::DisplayValue(int coin) { SetDisplayedCoins(coin); }

void InGameTopBar::SetDisplayedCoins(int coins) {
  m_displayedCoins = coins;
  m_textCoins->SetText(std::to_string(coins));
}
