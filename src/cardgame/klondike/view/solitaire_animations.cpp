/*
 * Plays a deal as a cascade: Begin launches the cards and counts the face-up ones, each of those
 * turns over on landing, and the last turn to end finishes the animation.
 */
#include "cardgame/klondike/view/solitaire_animations.h"

#include "cardgame/klondike/view/solitaire_table_canvas.h"

namespace CardGame::Solitaire {

void TableAnimationLicensing::Begin() {
  const auto& table = static_cast<SolitaireTableCanvas&>(tableUI());
  float delay = 0;
  for (PileUI* pile : table.DealtPiles()) {
    for (const Ref<CardUI>& card : pile->cardUIs()) {
      if (card->cardInfo->faceUp) ++m_upMaxCount;
      // The delay runs on across piles, so the third card launched waits three staggers.
      delay += kStagger;
      card->DoChangeUIStatusAnimation(m_uiStatusFrom.at(TableCanvas::ViewIndexOf(*card->cardInfo)),
                                      tableUI().transContainer(), m_animationDuration,
                                      Guard([this](CardUI& landed) { OnLanded(landed); }), delay);
    }
  }
  // Without a face-up card no turn would ever end and reach Finish.
  if (m_upMaxCount == 0) Finish();
}

void TableAnimationLicensing::OnLanded(CardUI& card) {
  if (!card.cardInfo || !card.cardInfo->faceUp) return;
  card.DoTurnUpAnimation(m_animationDuration, Guard([this](CardUI&) {
                           if (++m_curUpCount == m_upMaxCount) Finish();
                         }));
}

}  // namespace CardGame::Solitaire
