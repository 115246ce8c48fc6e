/*
 * Lays out the cards of the tableau and waste piles, and switches a pile's area images on or off
 * together. A tableau pile counts its gaps, has FitIntervals shrink them to the height of its card
 * container, and then fans out. The waste needs no fitting, since its cards share three fixed
 * positions.
 */
#include "cardgame/klondike/view/solitaire_piles.h"

namespace CardGame::Solitaire {

void SetAreaShown(PileUI& pile, bool shown) {
  if (pile.m_imageAreaBg) pile.m_imageAreaBg->object().SetActive(shown);
  if (pile.m_imageAreaIcon) pile.m_imageAreaIcon->object().SetActive(shown);
}

SolitaireTableauPile::Intervals SolitaireTableauPile::FitIntervals(int backGaps, int faceGaps,
                                                                   float cardHeight, float room,
                                                                   Intervals wanted) {
  const float gaps = wanted.back * backGaps + wanted.face * faceGaps;
  const float excess = cardHeight + gaps - room;
  if (excess <= 0 || gaps <= 0) return wanted;
  // Both gaps shrink by the same factor. Two of each want 200; a card 150 high in a room of 300
  // leaves an excess of 50, so 0.75 is kept: 22.5 and 52.5.
  const float kept = 1 - excess / gaps;
  return {wanted.back * kept, wanted.face * kept};
}

void SolitaireTableauPile::Relayout() {
  if (cardUIs().empty()) return;
  // The gap after each card but the last.
  int backGaps = 0;
  int faceGaps = 0;
  for (size_t i = 0; i + 1 < cardUIs().size(); ++i) {
    const Card* card = cardUIs()[i]->cardInfo.Get();
    ++(card && card->faceUp ? faceGaps : backGaps);
  }
  const Intervals fitted = FitIntervals(backGaps, faceGaps, cardUIs().front()->cardSize().y,
                                        m_rtCardsContainer->Size().y, m_intervals);
  FanOut([&](const Card& card) { return card.faceUp ? fitted.face : fitted.back; });
}

void SolitaireWastePile::Relayout() {
  const int count = static_cast<int>(cardUIs().size());
  for (int i = 0; i < count; ++i) {
    const int fromTop = count - 1 - i;
    // Of five cards, the last lies at 54, the fourth at 0 and the older three together at -54.
    const float x = fromTop == 0 ? kCardInterval : fromTop == 1 ? 0 : -kCardInterval;
    cardUIs()[i]->SetPosition({x, 0});
  }
}

}  // namespace CardGame::Solitaire
