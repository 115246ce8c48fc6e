/*
 * Builds a region's piles, and finds, places and writes out the cards in a pile.
 */
#include "cardgame/rules/pile.h"

#include <fmt/format.h>

#include <algorithm>

namespace CardGame {

std::vector<Pile> Region::MakePiles(int count) {
  std::vector<Pile> piles;
  piles.reserve(count);
  for (int index = 0; index < count; ++index) piles.emplace_back(this, index);
  return piles;
}

int Pile::PositionOf(const Card& card) const {
  // Compares addresses, not faces, since two packs hold equal faces.
  const auto found = std::ranges::find(cards, &card);
  return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

// Does not take the card out of its old pile; the caller has to.
void Pile::PlaceCard(Card& card) {
  AddCard(card);
  card.pile = this;
}

std::string Pile::Serialize() const {
  std::string text;
  for (const Card* card : cards) {
    if (!text.empty()) text += ',';
    // A face-up card 17 that cannot be picked up gives "1-0-17".
    text += fmt::format("{:d}-{:d}-{}", card->faceUp, card->beCanTouch, card->cardID);
  }
  return text;
}

}  // namespace CardGame
