#pragma once

#include <string>

#include "cardgame/rules/pile_transfer.h"
#include "cardgame/rules/step.h"
#include "cardgame/spider/rules/serializable.h"

// Every change that play makes to a Spider table. Default construction is for the undo log's
// reader; the stored forms are all in serialization.cpp.
namespace CardGame::Spider {

class SpiderOperation : public Operation, public ISerializable {
 public:
  // The numbers are stored in undo logs.
  enum class OperationType {
    Group,
    Flip,
    Active,
    PileTrans,
    Snapshot,
    Error,
    ShowWinAnimation,
    EndWinAnimation,
    MagicAnimation,
  };

  virtual OperationType type() const = 0;
};

class OperationGroup final : public SpiderOperation {
 public:
  explicit OperationGroup(Operations operations = {}) : m_operations(std::move(operations)) {}

  const Operations& operations() const { return m_operations; }
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto operation = std::make_shared<T>(std::forward<Args>(args)...);
    m_operations.push_back(operation);
    return *operation;
  }
  // The operations that are a T, in order.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (const auto& operation : m_operations) {
      if (auto* match = dynamic_cast<T*>(operation.get())) found.push_back(match);
    }
    return found;
  }

  OperationType type() const override { return OperationType::Group; }
  void Apply() override { ApplyAll(m_operations); }
  void Revert() override { RevertAll(m_operations); }
  engine::Json Serialize() const override;
  void Deserialize(Table& table, const engine::Json& value) override;

 private:
  Operations m_operations;
};

// An operation on one card that is its own inverse.
class CardOperation : public SpiderOperation {
 public:
  explicit CardOperation(Card* card = nullptr) : m_card(card) {}

  Card* card() const { return m_card; }

  void Revert() override { Apply(); }
  engine::Json Serialize() const override;
  void Deserialize(Table& table, const engine::Json& value) override;

 private:
  Card* m_card;
};

class OperationFlip final : public CardOperation {
 public:
  using CardOperation::CardOperation;
  OperationType type() const override { return OperationType::Flip; }
  void Apply() override { card()->faceUp = !card()->faceUp; }
};

// Toggles whether the card can be picked up.
class OperationActive final : public CardOperation {
 public:
  using CardOperation::CardOperation;
  OperationType type() const override { return OperationType::Active; }
  void Apply() override { card()->beCanTouch = !card()->beCanTouch; }
};

// Marks a tap on a card that has nowhere to go.
class OperationError final : public CardOperation {
 public:
  using CardOperation::CardOperation;
  OperationType type() const override { return OperationType::Error; }
  void Apply() override {}
};

class OperationPileTrans : public SpiderOperation {
 public:
  OperationPileTrans() = default;
  OperationPileTrans(Pile* from, Pile* to, int length, int fromPosition, int toPosition)
      : m_transfer{from, to, length, fromPosition, toPosition} {}

  Pile* from() const { return m_transfer.from; }
  Pile* to() const { return m_transfer.to; }
  int moveLength() const { return m_transfer.length; }

  OperationType type() const override { return OperationType::PileTrans; }
  void Apply() override { m_transfer.Apply(); }
  void Revert() override { m_transfer.Revert(); }
  engine::Json Serialize() const override;
  void Deserialize(Table& table, const engine::Json& value) override;

 private:
  PileTransfer m_transfer;
};

// The wand draws a card out of a pile; the card's `pile` still says where it came from. The card
// is not stored, so an operation read from a log can only be reverted.
class OperationMagicAnimation final : public OperationPileTrans {
 public:
  OperationMagicAnimation() = default;
  OperationMagicAnimation(Pile* from, Pile* to, Card* card, int fromPosition, int toPosition)
      : OperationPileTrans(from, to, 1, fromPosition, toPosition), m_card(card) {}

  Card* card() const { return m_card; }

  OperationType type() const override { return OperationType::MagicAnimation; }
  void Apply() override;

 private:
  Card* m_card = nullptr;
};

// Exchanges the whole table between two snapshots.
class OperationSnapshot final : public SpiderOperation {
 public:
  OperationType type() const override { return OperationType::Snapshot; }
  void Apply() override;
  void Revert() override;
  engine::Json Serialize() const override;
  void Deserialize(Table& table, const engine::Json& value) override;

 private:
  std::string m_oldSnapshot;
  std::string m_newSnapshot;
  Table* m_table = nullptr;
};

// Gathers the cards of a won deal, which cannot be undone. Their `pile` fields do not change.
class WinOperation : public SpiderOperation {
 public:
  explicit WinOperation(Table* table) : m_table(table) {}

  void Revert() override {}
  engine::Json Serialize() const override;
  void Deserialize(Table& table, const engine::Json&) override { m_table = &table; }

 protected:
  Table* m_table;
};

// Into the animation area: the eight Aces, then the twos, and so on.
class OperationShowWinAnimation final : public WinOperation {
 public:
  using WinOperation::WinOperation;
  OperationType type() const override { return OperationType::ShowWinAnimation; }
  void Apply() override;
};

// Into the deal-cards area, in cardID order.
class OperationEndWinAnimation final : public WinOperation {
 public:
  using WinOperation::WinOperation;
  OperationType type() const override { return OperationType::EndWinAnimation; }
  void Apply() override;
};

}  // namespace CardGame::Spider
