#pragma once

#include "cardgame/view/animations/table_animation.h"
#include "cardgame/view/card_ui.h"

// The flights that only Spider has. Lists of statuses are in the order of the table's card views.
namespace CardGame::Spider {

// The opening deal: the cards fly out row by row, face down, and the top ones turn where they land.
class TableAnimationDealCards : public TableAnimation {
 public:
  TableAnimationDealCards(std::string aTag, float animationDuration, CardUIStatuses uiStatusFrom)
      : TableAnimation(std::move(aTag)),
        m_animationDuration(animationDuration),
        m_uiStatusFrom(std::move(uiStatusFrom)) {}

 private:
  void Begin() override;
  void Stop() override { StopCards(m_cardUIs); }

  float m_animationDuration;
  CardUIStatuses m_uiStatusFrom;
  CardUIs m_cardUIs;
};

// A deal from the stock: one card after another flies to its pile and turns there.
class TableAnimationHand : public TableAnimation {
 public:
  TableAnimationHand(std::string aTag, CardUIs cardUIs, CardUIStatuses uiStatusFrom)
      : TableAnimation(std::move(aTag)),
        m_cardUIs(std::move(cardUIs)),
        m_uiStatusFrom(std::move(uiStatusFrom)) {}

 private:
  void Begin() override;
  void Stop() override;

  CardUIs m_cardUIs;
  CardUIStatuses m_uiStatusFrom;
};

// Runs that the round has collected fly to their foundations, each Ace first.
class TableAnimationCollection : public TableAnimation {
 public:
  TableAnimationCollection(std::string aTag, CardUIs cardUIs);

  // An S-shaped curve, in world units, that ends on `end`.
  static std::vector<Vec2> GetVectors(Vec2 start, Vec2 end);

 private:
  void Begin() override;
  void Land(size_t index);

  CardUIs m_cardUIs;
  // For each card. Noted early, as the views may show another deal by the time they land.
  std::vector<int> m_foundations;
  size_t m_curUpCount = 0;
};

// The wand's run, given Ace first, leaves its piles and lines up in a column under its King.
class TableAnimationMagic : public TableAnimation {
 public:
  TableAnimationMagic(std::string aTag, const CardUIs& cardUIs)
      : TableAnimation(std::move(aTag)), m_cardUIs(cardUIs.rbegin(), cardUIs.rend()) {}

 private:
  void Begin() override;
  void Stop() override { StopCards(m_cardUIs); }
  void SaveColumn();
  void OnArrived();

  CardUIs m_cardUIs;
  size_t m_curUpCount = 0;
};

}  // namespace CardGame::Spider
