#pragma once

#include "cardgame/rules/deal_generator.h"
#include "cardgame/spider/rules/game_mode.h"
#include "engine/core/random.h"

// Simulated players, by whose results deals are graded. Neither sees a face-down card, undoes a
// move or uses the wand, and both vary their choices from game to game.
namespace seeds {

struct Outcome {
  bool won = false;
  int cardsTurnedUp = 0;  // Of the tableau's 44 face-down cards.
};

using Player = Outcome (*)(const CardGame::Deal&, CardGame::Spider::GameMode, engine::Random&);

// A beginner: follows the game's hints, fills empty piles and deals.
Outcome PlayByHints(const CardGame::Deal& deal, CardGame::Spider::GameMode gameMode,
                    engine::Random& random);

// A practised player: thinks several moves ahead, as far as the next card to be turned up.
Outcome PlayByPlanning(const CardGame::Deal& deal, CardGame::Spider::GameMode gameMode,
                       engine::Random& random);

}  // namespace seeds
