/*
 * Lays a dealt card order out on the tableau and stock piles and finds the piles and runs that the
 * rules ask about. The constructors place the cards; the free functions only look.
 */
#include "cardgame/spider/rules/regions.h"

#include <algorithm>

namespace CardGame::Spider {

Tableau::Tableau(std::span<Card* const> cards, int index) : SpiderRegion(index, Type::Tableau) {
  if (cards.empty()) return;
  // With 54 cards 44 lie hidden, five on each of piles 0 to 3 and four on the others. A list that
  // is not empty must hold at least ten cards.
  const auto hidden = cards.first(cards.size() - kPileCount);
  for (size_t i = 0; i < hidden.size(); ++i) piles[i % kPileCount].PlaceCard(*hidden[i]);
  for (Pile& pile : piles) {
    Card& card = *cards[hidden.size() + pile.index()];
    card.faceUp = card.beCanTouch = true;
    pile.PlaceCard(card);
  }
}

Hand::Hand(std::span<Card* const> cards, int index) : SpiderRegion(index, Type::Hand) {
  for (size_t i = 0; i < cards.size(); ++i) piles.at(i / Tableau::kPileCount).PlaceCard(*cards[i]);
}

Pile* Hand::NextPile() {
  const auto found = std::ranges::find_if_not(piles, &Pile::Empty);
  return found == piles.end() ? nullptr : &*found;
}

Pile* FirstEmptyPile(std::vector<Pile>& piles) {
  const auto found = std::ranges::find_if(piles, &Pile::Empty);
  return found == piles.end() ? nullptr : &*found;
}

std::span<Card* const> TouchableRun(const Pile& pile) {
  int base = pile.Count();
  while (base > 0 && pile.cards[base - 1]->beCanTouch) --base;
  return std::span(pile.cards).subspan(base);
}

int RunLength(const Pile& pile, int count) {
  int base = count;
  // The uppermost card has none above it within the count, so it is not compared.
  while (base > 0 && pile.cards[base - 1]->faceUp &&
         (base == count || pile.cards[base]->Continues(*pile.cards[base - 1]))) {
    --base;
  }
  return count - base;
}

}  // namespace CardGame::Spider
