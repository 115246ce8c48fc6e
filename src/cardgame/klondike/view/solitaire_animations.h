#pragma once

#include "cardgame/view/animations/table_animation.h"
#include "cardgame/view/card_ui.h"

namespace CardGame::Solitaire {

// The opening deal: the cards fly from the stock one after another, face down, and the top card
// of each pile turns over where it lands. Cancelling it ends it at once, as finished.
class TableAnimationLicensing : public TableAnimation {
 public:
  static constexpr float kStagger = 0.015f;

  // `from` is in the order of the table's card views.
  TableAnimationLicensing(std::string aTag, float animationDuration, CardUIStatuses from)
      : TableAnimation(std::move(aTag)),
        m_animationDuration(animationDuration),
        m_uiStatusFrom(std::move(from)) {}

 private:
  void Begin() override;
  bool EndsWhenCancelled() const override { return true; }
  void OnLanded(CardUI& card);

  float m_animationDuration;
  CardUIStatuses m_uiStatusFrom;
  int m_upMaxCount = 0;
  int m_curUpCount = 0;
};

}  // namespace CardGame::Solitaire
