#pragma once

#include <vector>

#include "cardgame/spider/rules/table.h"

// Where runs can go, and how good each move is. Every list comes with the best move first.
namespace CardGame::Spider {

struct MatchPileInfo {
  Card* card;    // The card whose run would move.
  Pile* pile;    // Where to.
  int priority;  // Higher is better.
};

using MatchPiles = std::vector<MatchPileInfo>;

// For taps and drags: the longest run of the card's own suit, or the shortest of another.
MatchPiles GetClickCardSameSuitPiles(Table& table, Card& card);
MatchPiles GetClickCardDifferentSuitPiles(Table& table, Card& card);

// For hints: moves that finish a run, if asked for, and the best useful move of each whole run.
MatchPiles GetHintCandidates(Table& table, bool withFinishingMoves);

// Null for the bottom card of a pile.
Card* CardBeneath(const Card& card);

}  // namespace CardGame::Spider
