#pragma once

#include "cardgame/klondike/rules/operations.h"

namespace CardGame::Solitaire {

// Moves that the finders compute, for hints and auto-completion.
enum class ComSolutionType {
  TableauToFoundation,
  WasteToFoundation,
  TableauSwapSingle,
  WasteToTableau,
  TableauSwapComplex,
  FoundationBackflow,
  Draw,
  WasteToHand,
};

// Moves that the player makes by a tap or a drag.
enum class UserSolutionType {
  TableauToFoundation,
  TableauSwap,
  WasteToFoundation,
  WasteToTableau,
  FoundationToTableau,
  Draw,
  WasteToHand,
  NoSolution,
};

class SolitaireStep : public Step {
 public:
  // Every transfer of the step, looking inside groups, in order.
  std::vector<OperationPileTrans*> Transfers() const {
    std::vector<OperationPileTrans*> found;
    for (const auto& operation : operations) {
      for (OperationPileTrans* transfer : TransfersIn(*operation)) found.push_back(transfer);
    }
    return found;
  }

  int scoreHints = 0;  // Bits of ScoreRule::OperationType.
};

class ComStep final : public SolitaireStep {
 public:
  explicit ComStep(ComSolutionType type) : solutionType(type) {}
  ComSolutionType solutionType;
};

class UserStep final : public SolitaireStep {
 public:
  explicit UserStep(UserSolutionType type) : solutionType(type) {}
  UserSolutionType solutionType;
};

class MagicStep final : public SolitaireStep {
 public:
  explicit MagicStep(Card& card) : targetCard(&card) {}
  Card* targetCard;
};

class ShuffleStep final : public SolitaireStep {};
class WinAnimationStep final : public SolitaireStep {};

using ComStepPtr = std::shared_ptr<ComStep>;
using ComSteps = std::vector<ComStepPtr>;
using UserStepPtr = std::shared_ptr<UserStep>;
using UserSteps = std::vector<UserStepPtr>;

}  // namespace CardGame::Solitaire
