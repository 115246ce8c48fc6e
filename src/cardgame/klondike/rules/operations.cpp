/*
 * Rearranges a won table for its animation and collects the transfers inside nested operations.
 * Showing the win moves the foundations into the animation area; ending it clears the piles and
 * refills the stock.
 */
#include "cardgame/klondike/rules/operations.h"

namespace CardGame::Solitaire {

void OperationShowWinAnimation::Apply() {
  Table& table = *m_table;
  for (Pile& pile : table.tableau.piles) pile.ClearCards();
  std::vector<Pile>& foundations = table.foundation.piles;
  for (int rank = 0; rank < Card::kValueCount; ++rank) {
    for (Pile& pile : foundations) {
      // Each pass takes the bottom card of every foundation, so the Aces leave first; a pile that
      // has run out is skipped.
      if (pile.Empty()) continue;
      table.animationArea.pile.AddCard(*pile.cards.front());
      pile.cards.erase(pile.cards.begin());
    }
  }
  table.hand.pile.ClearCards();
  table.waste.pile.ClearCards();
  table.shuffleArea.pile.ClearCards();
}

void OperationEndWinAnimation::Apply() {
  m_table->ClearPiles();
  for (Card& card : m_table->cards) m_table->hand.pile.AddCard(card);
}

std::vector<OperationPileTrans*> TransfersIn(const Operation& operation) {
  if (const auto* group = dynamic_cast<const OperationGroup*>(&operation)) {
    std::vector<OperationPileTrans*> found;
    for (const auto& part : group->operations()) {
      for (OperationPileTrans* transfer : TransfersIn(*part)) found.push_back(transfer);
    }
    return found;
  }
  // An operation that is neither group nor transfer, such as a flip, gives an empty list.
  auto* transfer = dynamic_cast<OperationPileTrans*>(const_cast<Operation*>(&operation));
  return transfer ? std::vector{transfer} : std::vector<OperationPileTrans*>{};
}

}  // namespace CardGame::Solitaire
