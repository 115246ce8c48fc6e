/*
 * Plays two reactions to a move: cards travelling from recorded statuses to their real places, and
 * a refused card shaking with its run. Both collect their cards in Begin() and keep them, so that
 * Stop() can reach the same ones.
 */
#include "cardgame/view/animations/move_animations.h"

#include "cardgame/data/data_mgr.h"
#include "cardgame/view/table_canvas.h"

namespace CardGame {
namespace {

float DurationFactor(Setting::AnimationSpeed speed) {
  if (speed == Setting::AnimationSpeed::Slow) return 1.4f;
  return speed == Setting::AnimationSpeed::Fast ? 0.7f : 1.0f;
}

}  // namespace

void TableAnimationRealCardsUIStatusChanged::Begin() {
  for (const PileUI* pile : tableUI().RestingPiles()) {
    m_cardUIs.insert(m_cardUIs.end(), pile->cardUIs().begin(), pile->cardUIs().end());
  }
  const auto isBound = [](const Ref<CardUI>& card) { return bool(card->cardInfo); };
  // Each card's info is dereferenced below, so one unbound card ends the animation before anything
  // moves.
  if (m_cardUIs.empty() || !std::ranges::all_of(tableUI().realCardUIs(), isBound)) return Finish();

  const float duration =
      m_animationDuration * DurationFactor(DataMgr::S().settings().animationSpeed);
  for (const Ref<CardUI>& card : m_cardUIs) {
    // The recording follows the order of the card views, not of the piles, hence the lookup by
    // view index.
    card->DoChangeUIStatusAnimation(m_uiStatusFrom.at(TableCanvas::ViewIndexOf(*card->cardInfo)),
                                    tableUI().transContainer(), duration,
                                    Guard([this](CardUI&) { OnArrived(); }));
  }
}

// Runs once per card; only the last arrival ends the animation or starts the settling time.
void TableAnimationRealCardsUIStatusChanged::OnArrived() {
  if (++m_cardFinishedCount < m_cardUIs.size()) return;
  if (m_settleSeconds == 0) return Finish();
  After(*this, m_settleSeconds, [this] { Finish(); });
}

void TableAnimationUserOperationWrong::Begin() {
  m_animatedCards = tableUI().RunOf(*m_cardUI);
  ChainCards(m_animatedCards);
  m_cardUI->DoShakeAnimation(m_animationDuration, Guard([this] {
                               // Stopping first puts the cards that followed the shake back in
                               // their real places.
                               Stop();
                               Finish();
                             }));
}

void TableAnimationUserOperationWrong::Stop() {
  m_cardUI->CancelAnimation(true);
  // Entry 0 is left out, since the shaken card is handled by the cancel above.
  for (size_t i = 1; i < m_animatedCards.size(); ++i) m_animatedCards[i]->RevertToRealStatus();
}

}  // namespace CardGame
