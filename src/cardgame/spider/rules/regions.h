#pragma once

#include <span>
#include <vector>

#include "cardgame/rules/pile.h"

namespace CardGame::Spider {

class SpiderRegion : public Region {
 public:
  // The numbers are stored in undo logs. Only the table view has a Hint pile.
  enum class Type { Tableau, Hand, Collection, Hint, Animation, DealCards };

  // The type of the region that a pile of a Spider table lies in.
  static Type TypeOf(const Pile& pile) { return static_cast<SpiderRegion*>(pile.parent())->type(); }

  Type type() const { return m_type; }

 protected:
  SpiderRegion(int index, Type type) : Region(index), m_type(type) {}

 private:
  Type m_type;
};

// The ten piles that are played on.
class Tableau : public SpiderRegion {
 public:
  static constexpr int kPileCount = 10;

  // Deals the cards round the piles, the last ten face up.
  Tableau(std::span<Card* const> cards, int index);

  std::vector<Pile> piles = MakePiles(kPileCount);
};

// The stock: one pile for each deal still to come.
class Hand : public SpiderRegion {
 public:
  static constexpr int kPileCount = 5;
  static constexpr int kCardCount = kPileCount * Tableau::kPileCount;

  Hand(std::span<Card* const> cards, int index);

  // The pile that is dealt next; null when the stock is used up.
  Pile* NextPile();

  std::vector<Pile> piles = MakePiles(kPileCount);
};

// The finished runs, each with its Ace at the bottom.
class Collection : public SpiderRegion {
 public:
  static constexpr int kPileCount = 8;

  explicit Collection(int index) : SpiderRegion(index, Type::Collection) {}

  std::vector<Pile> piles = MakePiles(kPileCount);
};

// Holds the cards that the magic wand has gathered, and all of them during the win animation.
class AnimationArea : public SpiderRegion {
 public:
  explicit AnimationArea(int index) : SpiderRegion(index, Type::Animation) {}

  Pile pile{this, 0};
};

// Where the cards come together after the win animation.
class DealCardsArea : public SpiderRegion {
 public:
  explicit DealCardsArea(int index) : SpiderRegion(index, Type::DealCards) {}

  Pile pile{this, 0};
};

// Null when every pile holds cards.
Pile* FirstEmptyPile(std::vector<Pile>& piles);

// The cards on top of a tableau pile that can be picked up, the lowest-lying first.
std::span<Card* const> TouchableRun(const Pile& pile);

// How many of the pile's lowest `count` cards form a face-up run of one suit, counted down from
// the uppermost of them. It goes by the cards' faces, not by their touch flags.
int RunLength(const Pile& pile, int count);

}  // namespace CardGame::Spider
