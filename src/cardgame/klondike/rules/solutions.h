#pragma once

#include <array>

#include "cardgame/klondike/rules/score_rule.h"
#include "cardgame/klondike/rules/steps.h"

// The move finders. They never change the table; they build the steps that the round applies.
namespace CardGame::Solitaire {

enum class FindOrder { L2R, R2L };

// Which piles would take a card, by card index.
using FoundationMap = std::array<Pile*, Table::kCardCount>;
using PileLists = std::array<std::vector<Pile*>, Table::kCardCount>;

// One foundation per card; an Ace goes to the lowest-numbered empty foundation.
FoundationMap ComFoundationMap(Table& table);
// The tableau piles in scan order; a King only to the first empty pile.
PileLists ComTableauMap(Table& table, FindOrder order);

// One family of computed moves. Empty when it finds none.
class ComSolution {
 public:
  virtual ~ComSolution() = default;
  virtual ComSteps Find(Table& table, FindOrder order) const = 0;
};

class ComSolutionTableauToFoundation final : public ComSolution {
 public:
  ComSteps Find(Table& table, FindOrder order) const override;
};

class ComSolutionWasteToFoundation final : public ComSolution {
 public:
  ComSteps Find(Table& table, FindOrder order) const override;
};

// A pile's whole face-up run onto another pile; a King that already lies at the bottom stays.
class ComSolutionTableauSwapSingle final : public ComSolution {
 public:
  ComSteps Find(Table& table, FindOrder order) const override;
};

class ComSolutionWasteToTableau final : public ComSolution {
 public:
  ComSteps Find(Table& table, FindOrder order) const override;
};

// The upper part of a run moves away so that the card below it can go to a foundation.
class ComSolutionTableauSwapComplex final : public ComSolution {
 public:
  ComSteps Find(Table& table, FindOrder order) const override;
};

// A foundation card comes back so that the waste card and a run can follow it.
class ComSolutionFoundationBackflow final : public ComSolution {
 public:
  ComSteps Find(Table& table, FindOrder order) const override;
};

// A draw from the stock or, with the stock empty, the waste turned back into it.
class ComSolutionDraw final : public ComSolution {
 public:
  explicit ComSolutionDraw(GameMode gameMode) : m_gameMode(gameMode) {}
  ComSteps Find(Table& table, FindOrder order) const override;

 private:
  GameMode m_gameMode;
};

class HintSolution {
 public:
  // Every computed move in a fixed order, the draw or recycle last. The first is the one that
  // auto-completion makes.
  ComSteps Find(Table& table, GameMode gameMode) const;
};

class MagicSolution {
 public:
  // The lowest card that a foundation would take, fetched from wherever it lies; null for none.
  std::shared_ptr<MagicStep> Find(Table& table) const;
};

class ShuffleSolution {
 public:
  // Deals the waste, the stock and the face-down tableau cards anew; null when nothing is hidden.
  std::shared_ptr<ShuffleStep> Find(Table& table) const;
};

// What a tap does.
class UserAutomaticSolution {
 public:
  explicit UserAutomaticSolution(GameMode gameMode = GameMode::Draw1Card) : m_gameMode(gameMode) {}

  // Null for a card that a tap cannot take; a NoSolution step for one with nowhere to go.
  UserStepPtr Find(Card& card, Table& table) const;
  // The recycle, for a tap on the empty stock.
  UserStepPtr Find(Pile& pile, Table& table) const;

 private:
  GameMode m_gameMode;
};

// Where a drag may drop a card.
class UserManualSolution {
 public:
  bool CanBeOperatedManually(const Card& card) const;
  // Every legal drop, foundations first.
  UserSteps Find(Card& card, Table& table) const;
};

class WinAnimationSolution {
 public:
  std::shared_ptr<WinAnimationStep> ShowAnimation(Table& table) const;
  std::shared_ptr<WinAnimationStep> EndAnimation(Table& table) const;
};

// The group that draws one or three cards, or that turns the waste back into the stock.
std::shared_ptr<OperationGroup> DrawGroup(Table& table, GameMode gameMode);
std::shared_ptr<OperationGroup> RecycleGroup(Table& table);

}  // namespace CardGame::Solitaire
