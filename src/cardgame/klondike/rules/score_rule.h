#pragma once

#include "cardgame/rules/score_table.h"

namespace CardGame::Solitaire {

enum class GameMode { Draw1Card, Draw3Cards };

// The bits of a step's scoreHints.
enum class ScoredOperation {
  WasteToFoundation = 1,
  WasteToTableau = 2,
  WasteToHand = 4,
  TableauToFoundation = 8,
  TableauUncover = 16,
  FoundationToTableau = 32,
  UseMagic = 64,
  UseShuffle = 128,
};

inline int operator|(ScoredOperation a, ScoredOperation b) {
  return static_cast<int>(a) | static_cast<int>(b);
}

// Scores may fall below zero: taking a card back off a foundation always costs.
class ScoreRule : public ScoreTable<ScoredOperation> {
 public:
  using OperationType = ScoredOperation;
  using ScoreTable::ScoreTable;

  int undoScore() const { return 0; }

  static const ScoreRule Standard1Card;
  static const ScoreRule Standard3Cards;
  static const ScoreRule& Of(GameMode mode) {
    return mode == GameMode::Draw1Card ? Standard1Card : Standard3Cards;
  }
};

}  // namespace CardGame::Solitaire
