#pragma once

#include <optional>

#include "cardgame/spider/rules/table.h"
#include "seeds/move.h"

namespace seeds {

// The search starts over with twice as many positions in its beam until it wins or reaches the
// widest beam allowed. That limit is no clock, so the answer is the same on every machine, and a
// higher limit finds the same win as a lower one that suffices.
inline constexpr int kNarrowestBeam = 32;
// Every seed that ships is solved within this.
inline constexpr int kQuickBeam = 256;
inline constexpr int kWidestBeam = 4096;

// A win without the wand, found with all cards in view. Nothing means that none was found within
// the limit, not that there is none. The wand must not have taken cards from the stock.
std::optional<Moves> Solve(const CardGame::Spider::Table& table, int widestBeam = kWidestBeam);
std::optional<Moves> Solve(const CardGame::Deal& deal, CardGame::Spider::GameMode gameMode,
                           int widestBeam = kWidestBeam);

}  // namespace seeds
