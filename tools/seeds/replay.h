#pragma once

#include "cardgame/spider/rules/round.h"
#include "seeds/move.h"

namespace seeds {

// Plays the move as the table view would, collecting finished runs. False when the round refuses.
bool PlayMove(CardGame::Spider::Round& round, Move move);

// Whether the moves win the deal in the game's own round without it ever counting as stuck.
bool IsCleanWin(const CardGame::Deal& deal, CardGame::Spider::GameMode gameMode,
                const Moves& moves);

}  // namespace seeds
