#pragma once

#include <string>

#include "cardgame/klondike/rules/table.h"
#include "cardgame/rules/pile_transfer.h"
#include "cardgame/rules/step.h"

// Every change that play makes to a Klondike table. They live only in memory.
namespace CardGame::Solitaire {

class SolitaireOperation : public Operation {};

class OperationFlip final : public SolitaireOperation {
 public:
  explicit OperationFlip(Card& card) : m_card(&card) {}
  Card* card() const { return m_card; }
  void Apply() override { m_card->faceUp = !m_card->faceUp; }
  void Revert() override { Apply(); }

 private:
  Card* m_card;
};

class OperationPileTrans final : public SolitaireOperation {
 public:
  // Top mode, from the top of one pile onto the other, unless positions are given.
  OperationPileTrans(Pile& from, Pile& to, int length, int fromPosition = PileTransfer::kTop,
                     int toPosition = PileTransfer::kTop)
      : m_transfer{&from, &to, length, fromPosition, toPosition} {}

  Pile* from() const { return m_transfer.from; }
  Pile* to() const { return m_transfer.to; }
  int moveLength() const { return m_transfer.length; }
  void Apply() override { m_transfer.Apply(); }
  void Revert() override { m_transfer.Revert(); }

 private:
  PileTransfer m_transfer;
};

class OperationGroup final : public SolitaireOperation {
 public:
  explicit OperationGroup(Operations operations = {}) : m_operations(std::move(operations)) {}

  const Operations& operations() const { return m_operations; }
  void Add(std::shared_ptr<Operation> operation) { m_operations.push_back(std::move(operation)); }
  void Apply() override { ApplyAll(m_operations); }
  void Revert() override { RevertAll(m_operations); }

 private:
  Operations m_operations;
};

// Rebuilds the whole table from one of two texts.
class OperationSnapshot final : public SolitaireOperation {
 public:
  OperationSnapshot(Table& table, std::string oldSnapshot, std::string newSnapshot)
      : m_table(&table),
        m_oldSnapshot(std::move(oldSnapshot)),
        m_newSnapshot(std::move(newSnapshot)) {}

  void Apply() override { m_table->Deserialize(m_newSnapshot); }
  void Revert() override { m_table->Deserialize(m_oldSnapshot); }

 private:
  Table* m_table;
  std::string m_oldSnapshot;
  std::string m_newSnapshot;
};

// Marks a tap on a card that has nowhere to go; it changes nothing.
class OperationError final : public SolitaireOperation {
 public:
  explicit OperationError(Card& card) : m_card(&card) {}
  Card* card() const { return m_card; }
  void Apply() override {}
  void Revert() override {}

 private:
  Card* m_card;
};

// Lays every card of a won table in the animation area: the Aces in foundation order, then the
// Twos, and so on. Neither it nor the next can be undone; both leave the cards' `pile` alone.
class OperationShowWinAnimation final : public SolitaireOperation {
 public:
  explicit OperationShowWinAnimation(Table& table) : m_table(&table) {}
  void Apply() override;
  void Revert() override {}

 private:
  Table* m_table;
};

// Gathers all cards in the stock in index order.
class OperationEndWinAnimation final : public SolitaireOperation {
 public:
  explicit OperationEndWinAnimation(Table& table) : m_table(&table) {}
  void Apply() override;
  void Revert() override {}

 private:
  Table* m_table;
};

// The transfers that an operation makes, looking inside groups, in order.
std::vector<OperationPileTrans*> TransfersIn(const Operation& operation);

}  // namespace CardGame::Solitaire
