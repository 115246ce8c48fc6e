#pragma once

#include "cardgame/spider/rules/operations.h"

namespace CardGame::Spider {

// What a player's step or a hint does. The numbers are stored in undo logs.
enum class UserSolutionType { MoveCards, Draw, Collect, EmptyPile, NoSolution, Magic };

class SpiderStep : public Step, public ISerializable {
 public:
  // The numbers are stored in undo logs.
  enum class StepType { ComStep, UserStep, MagicStep, ShuffleStep, WinAnimationStep };

  virtual StepType type() const = 0;
  engine::Json Serialize() const override;
  void Deserialize(Table& table, const engine::Json& value) override;

  // The operations inside the step's groups that are a T, in order.
  template <class T>
  std::vector<T*> AllInGroups() const {
    std::vector<T*> found;
    for (const auto& operation : operations) {
      if (const auto* group = dynamic_cast<const OperationGroup*>(operation.get())) {
        for (T* match : group->All<T>()) found.push_back(match);
      }
    }
    return found;
  }
  // The transfer that a move begins with; null for a step that moves no cards.
  OperationPileTrans* FirstTransfer() const {
    const auto transfers = AllInGroups<OperationPileTrans>();
    return transfers.empty() ? nullptr : transfers.front();
  }

  int scoreHints = 0;  // Bits of ScoreRule::OperationType.
};

// Every step that the round applies and records.
class UserStep final : public SpiderStep {
 public:
  explicit UserStep(UserSolutionType type = UserSolutionType::MoveCards) : solutionType(type) {}

  StepType type() const override { return StepType::UserStep; }
  engine::Json Serialize() const override;
  void Deserialize(Table& table, const engine::Json& value) override;

  UserSolutionType solutionType;
};

using UserStepPtr = std::shared_ptr<UserStep>;
using UserSteps = std::vector<UserStepPtr>;

// The game builds neither of these two, but the log format has them.
class MagicStep final : public SpiderStep {
 public:
  StepType type() const override { return StepType::MagicStep; }
};

class ShuffleStep final : public SpiderStep {
 public:
  StepType type() const override { return StepType::ShuffleStep; }
};

// Applied once and never recorded.
class WinAnimationStep final : public SpiderStep {
 public:
  StepType type() const override { return StepType::WinAnimationStep; }
};

}  // namespace CardGame::Spider
