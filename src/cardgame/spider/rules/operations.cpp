/*
 * Carries out the wand, snapshot and win changes directly on the table's piles, without touching
 * the cards' `pile` fields in the wand and win cases.
 */
#include "cardgame/spider/rules/operations.h"

#include <stdexcept>

#include "cardgame/spider/rules/table.h"

namespace CardGame::Spider {

void OperationMagicAnimation::Apply() {
  if (!m_card) throw std::logic_error("a wand move read from a log cannot be applied");
  std::erase(from()->cards, m_card);
  // Adds on top whatever toPosition says; the inherited Revert goes by the stored positions.
  to()->AddCard(*m_card);
}

void OperationSnapshot::Apply() { m_table->Deserialize(m_newSnapshot); }

void OperationSnapshot::Revert() { m_table->Deserialize(m_oldSnapshot); }

void OperationShowWinAnimation::Apply() {
  // Position outside, pile inside: this takes one card from each pile per round.
  for (int position = 0; position < Card::kValueCount; ++position) {
    for (const Pile& pile : m_table->collection.piles) {
      if (position < pile.Count()) m_table->animationArea.pile.AddCard(*pile.cards[position]);
    }
  }
  // Comes last, as the loop still reads the collection piles.
  m_table->ClearPiles();
}

void OperationEndWinAnimation::Apply() {
  m_table->ClearPiles();
  m_table->animationArea.pile.ClearCards();
  // Emptied first, so that no card is listed twice.
  m_table->dealCardsArea.pile.ClearCards();
  for (Card& card : m_table->cards) m_table->dealCardsArea.pile.AddCard(card);
}

}  // namespace CardGame::Spider
