#pragma once

#include "cardgame/rules/score_table.h"
#include "cardgame/spider/rules/game_mode.h"

namespace CardGame::Spider {

// The bits of a step's scoreHints; they are stored in undo logs.
enum class ScoredEffect { TableauUncover = 1, TableauToFoundation = 2, Hint = 4, UseMagic = 8 };

class ScoreRule : public ScoreTable<ScoredEffect> {
 public:
  using OperationType = ScoredEffect;
  using ScoreTable::ScoreTable;

  static constexpr int kAllOperations = 15;

  static const ScoreRule StandardSingleSuit;
  static const ScoreRule StandardComplexSuit;

  static const ScoreRule& Of(GameMode gameMode) {
    return gameMode == GameMode::OneSuit ? StandardSingleSuit : StandardComplexSuit;
  }
};

}  // namespace CardGame::Spider
