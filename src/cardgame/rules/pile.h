#pragma once

#include <string>
#include <vector>

#include "cardgame/rules/card.h"

namespace CardGame {

// A group of piles that play the same role. Its piles point back at it, so it stays in place.
class Region : public Unit {
 public:
  explicit Region(int index) : Unit(index) {}
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;

 protected:
  std::vector<Pile> MakePiles(int count);
};

// Cards lying on each other. Positions count from the bottom, starting at 0.
class Pile : public Unit {
 public:
  Pile(Region* parent, int index) : Unit(index), m_parent(parent) {}
  Pile(Pile&&) = default;

  Region* parent() const { return m_parent; }
  int Count() const { return static_cast<int>(cards.size()); }
  bool Empty() const { return cards.empty(); }
  // Null for an empty pile.
  Card* Top() const { return cards.empty() ? nullptr : cards.back(); }
  Card* GetCardAtIndex(int position) const { return cards.at(position); }
  // -1 when the card is not in this pile.
  int PositionOf(const Card& card) const;

  // These two leave the cards' `pile` fields alone.
  void AddCard(Card& card) { cards.push_back(&card); }
  void ClearCards() { cards.clear(); }
  // AddCard that also points the card at this pile.
  void PlaceCard(Card& card);

  // "faceUp-canTouch-cardID" for each card from the bottom, joined by commas.
  std::string Serialize() const;

  std::vector<Card*> cards;  // The bottom card first.

 private:
  Region* m_parent;
};

}  // namespace CardGame
