#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cardgame/rules/deal_generator.h"
#include "cardgame/rules/pile.h"

namespace CardGame::Solitaire {

class SolitaireRegion : public Region {
 public:
  // Hint belongs to no region of the table; only the view has a hint pile.
  enum class Type { Tableau, Foundation, Hand, Waste, Shuffle, Animation, Hint };

  static Type TypeOf(const Pile& pile) {
    return static_cast<const SolitaireRegion*>(pile.parent())->type();
  }
  Type type() const { return m_type; }

 protected:
  SolitaireRegion(int index, Type type) : Region(index), m_type(type) {}

 private:
  Type m_type;
};

class Tableau : public SolitaireRegion {
 public:
  static constexpr int kPileCount = 7;
  Tableau() : SolitaireRegion(0, Type::Tableau) {}
  std::vector<Pile> piles = MakePiles(kPileCount);
};

class Foundation : public SolitaireRegion {
 public:
  static constexpr int kPileCount = 4;
  Foundation() : SolitaireRegion(2, Type::Foundation) {}
  std::vector<Pile> piles = MakePiles(kPileCount);
};

// A region of one pile.
class SinglePileRegion : public SolitaireRegion {
 public:
  Pile pile{this, 0};

 protected:
  using SolitaireRegion::SolitaireRegion;
};

// The stock, drawn from its top.
class Hand : public SinglePileRegion {
 public:
  Hand() : SinglePileRegion(1, Type::Hand) {}
};

class Waste : public SinglePileRegion {
 public:
  Waste() : SinglePileRegion(3, Type::Waste) {}
};

// Where a reshuffle gathers the hidden cards for a moment.
class ShuffleArea : public SinglePileRegion {
 public:
  ShuffleArea() : SinglePileRegion(4, Type::Shuffle) {}
};

// Holds every card while the win is shown.
class AnimationArea : public SinglePileRegion {
 public:
  AnimationArea() : SinglePileRegion(5, Type::Animation) {}
};

// One Klondike table. Its piles point into it, so it stays where it was built.
class Table {
 public:
  static constexpr int kCardCount = Card::kFaceCount;
  static constexpr int kTableauCardCount = 28;

  // Every pile empty.
  Table();
  // From a permutation of the 52 card indices: the first 28 build the tableau, pile by pile, each
  // with its last card face up; the rest go to the stock face down, the last on top.
  explicit Table(const Deal& deal);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  Card& GetCard(int index) { return cards.at(index); }
  Card& GetCard(Card::Suit suit, Card::Value value) {
    return GetCard(static_cast<int>(suit) * Card::kValueCount + static_cast<int>(value));
  }

  // The piles as text: foundations, waste, stock, tableau, shuffle area, joined by '/'; each card
  // as "index-faceUp". The animation area is left out.
  std::string Serialize() const;
  // Throws std::invalid_argument on a card text it cannot read.
  void Deserialize(std::string_view text);

  // Face-down tableau cards, counted in each pile up to its first face-up card.
  int FaceDownCount() const;
  int FoundationCount() const;
  void ClearPiles();
  // The piles in the order of the text.
  std::vector<Pile*> TextPiles();
  std::vector<const Pile*> TextPiles() const;

  std::vector<Card> cards;
  Tableau tableau;
  Hand hand;
  Foundation foundation;
  Waste waste;
  ShuffleArea shuffleArea;
  AnimationArea animationArea;

 private:
  template <class Self>
  static auto PilesInTextOrder(Self& table);
};

// How many cards lie face down below the pile's first face-up card.
int FaceDownBelowRun(const Pile& pile);
// The pile's first face-up card; null when none is.
Card* FirstFaceUp(const Pile& pile);

}  // namespace CardGame::Solitaire
