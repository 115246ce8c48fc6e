#pragma once

#include "cardgame/rules/pile.h"

namespace CardGame {

// A move of neighbouring cards from one pile into another, keeping their order.
struct PileTransfer {
  // As both positions: from the top of one pile onto the top of the other.
  static constexpr int kTop = -1;

  // Throws std::out_of_range, with nothing moved, when the piles have no such positions.
  void Apply() const;
  void Revert() const { PileTransfer{to, from, length, toPosition, fromPosition}.Apply(); }

  Pile* from = nullptr;
  Pile* to = nullptr;
  int length = 0;
  int fromPosition = kTop;  // Of the lowest moved card, before the move.
  int toPosition = kTop;    // Of the same card, after it.
};

}  // namespace CardGame
