#pragma once

#include "cardgame/klondike/rules/round.h"

namespace CardGame::Solitaire {

// Runs a round's play clock on the game's scaled time, one tick a frame, so that it stands still
// while the game is paused.
ClockHooks GameClock();

}  // namespace CardGame::Solitaire
