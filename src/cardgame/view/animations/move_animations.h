#pragma once

#include "cardgame/view/animations/table_animation.h"
#include "cardgame/view/card_ui.h"

namespace CardGame {

// Lets every card travel from a recorded status to its real one, at the player's chosen speed.
class TableAnimationRealCardsUIStatusChanged : public TableAnimation {
 public:
  // `from` is in the order of the table's card views. It ends `settleSeconds` after the last
  // arrival.
  TableAnimationRealCardsUIStatusChanged(std::string aTag, CardUIStatuses from,
                                         float animationDuration, float settleSeconds = 0)
      : TableAnimation(std::move(aTag)),
        m_uiStatusFrom(std::move(from)),
        m_animationDuration(animationDuration),
        m_settleSeconds(settleSeconds) {}

 private:
  void Begin() override;
  void Stop() override { StopCards(m_cardUIs); }
  void OnArrived();

  CardUIStatuses m_uiStatusFrom;
  float m_animationDuration;
  float m_settleSeconds;
  CardUIs m_cardUIs;
  size_t m_cardFinishedCount = 0;
};

// Shakes a card that has nowhere to go, together with those that lie on it.
class TableAnimationUserOperationWrong : public TableAnimation {
 public:
  TableAnimationUserOperationWrong(std::string aTag, CardUI& card, float animationDuration)
      : TableAnimation(std::move(aTag)), m_cardUI(card), m_animationDuration(animationDuration) {}

 private:
  void Begin() override;
  void Stop() override;

  Ref<CardUI> m_cardUI;
  float m_animationDuration;
  CardUIs m_animatedCards;
};

}  // namespace CardGame
