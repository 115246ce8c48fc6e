/*
 * Tests a table against what play can produce and throws std::invalid_argument at the first
 * mismatch. CheckTable counts the cards, then judges the piles region by region, and last looks at
 * the collection as a whole and the animation area. CheckUndoSteps repeats that after each step it
 * takes back.
 */
#include "cardgame/spider/rules/table_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <stdexcept>

namespace CardGame::Spider {
namespace {

void CheckEveryCardOnce(const Table& table) {
  // Cards in the animation area are not counted, so one that lies only there is reported as
  // missing.
  std::array<int, kCardCount> copies{};
  for (const auto* piles : {&table.collection.piles, &table.hand.piles, &table.tableau.piles}) {
    for (const Pile& pile : *piles) {
      for (const Card* card : pile.cards) ++copies[card->cardID];
    }
  }
  for (int id = 0; id < kCardCount; ++id) {
    if (copies[id] == 1) continue;
    throw std::invalid_argument(
        fmt::format("card {} is {}", id, copies[id] ? "doubled" : "missing"));
  }
}

bool IsSoundTableauPile(const Pile& pile) {
  if (pile.Empty()) return true;
  const int runLength = RunLength(pile, pile.Count());
  // Equal lengths and an equal total mean that the touchable cards are exactly the top run. False
  // sorts before true, so the last test refuses a face-down card above a face-up one.
  return runLength > 0 && std::ssize(TouchableRun(pile)) == runLength &&
         std::ranges::count_if(pile.cards, &Card::beCanTouch) == runLength &&
         std::ranges::is_sorted(pile.cards, {}, &Card::faceUp);
}

bool IsSoundStockPile(const Pile& pile) {
  return pile.Count() <= Tableau::kPileCount && std::ranges::none_of(pile.cards, &Card::faceUp) &&
         std::ranges::none_of(pile.cards, &Card::beCanTouch);
}

bool IsSoundCollectionPile(const Pile& pile) {
  if (pile.Empty()) return true;
  std::bitset<Card::kValueCount> values;
  for (const Card* card : pile.cards) {
    if (card->suit == pile.Top()->suit) values.set(static_cast<size_t>(card->value));
  }
  // Thirteen different values of one suit among exactly thirteen cards leave no room for a
  // duplicate or another suit. The order of the cards is not tested.
  return values.all() && pile.Count() == Card::kValueCount;
}

void CheckPiles(const std::vector<Pile>& piles, bool (*isSound)(const Pile&), const char* region) {
  for (const Pile& pile : piles) {
    if (isSound(pile)) continue;
    throw std::invalid_argument(
        fmt::format("{} pile {} cannot arise in play", region, pile.index()));
  }
}

std::bitset<kCardCount> FaceUpCards(const Table& table) {
  std::bitset<kCardCount> faceUp;
  for (const Card& card : table.cards) faceUp[card.cardID] = card.faceUp;
  return faceUp;
}

}  // namespace

void CheckTable(const Table& table) {
  CheckEveryCardOnce(table);
  CheckPiles(table.tableau.piles, IsSoundTableauPile, "tableau");
  CheckPiles(table.hand.piles, IsSoundStockPile, "stock");
  CheckPiles(table.collection.piles, IsSoundCollectionPile, "collection");
  // Filling the last collection pile wins the deal, so they must fill in order.
  if (!std::ranges::is_sorted(table.collection.piles, {}, &Pile::Empty)) {
    throw std::invalid_argument("the collection has a gap");
  }
  if (!table.animationArea.pile.Empty()) throw std::invalid_argument("cards are left in the air");
}

// The stack is a copy, so popping leaves the caller's stack whole. The snapshot is restored only
// when every step passes.
void CheckUndoSteps(Table& table, UndoStack steps) {
  const std::string snapshot = table.Serialize();
  while (!steps.Empty()) {
    const auto faceUp = FaceUpCards(table);
    steps.Pop()->Revert();
    CheckTable(table);
    // These are the cards that are face up now but were not before the step was taken back.
    if ((FaceUpCards(table) & ~faceUp).any())
      throw std::invalid_argument("an undo turns a card up");
  }
  table.Deserialize(snapshot);
}

}  // namespace CardGame::Spider
