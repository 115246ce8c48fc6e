#pragma once

#include "cardgame/rules/pile.h"
#include "cardgame/view/card_ui.h"

namespace CardGame {

// Shows one pile by holding and placing its card views, which its table refills after every
// change. Unless a subclass says otherwise they lie in one stack.
class PileUI : public Component {
 public:
  const CardUIs& cardUIs() const { return m_cards; }  // The bottom card first.
  // The card and all that lie on it; nothing when it is not in this pile.
  CardUIs CardsFrom(const CardUI& card) const;
  void ClearCards() { m_cards.clear(); }
  void AddCard(CardUI& cardUI);

  // The rectangle that stands for the pile.
  virtual Object& pileBaseUI() const { return *m_rtCardsContainer; }
  // One container's height below that rectangle's pivot.
  Vec2 GetBottomCenterWorldPosition() const;

  virtual void Relayout() {}
  virtual void ShowArea() {}
  virtual void HideArea() {}
  virtual void ReloadTheme() {}

  // Needs the pile light.
  void DoBlinkAnimation(float duration, Action finishedCallback);
  void CancelAnimation();

  Bound<Pile> pileInfo;
  std::function<void(PileUI&)> pileDidClickedCallback;  // Needs a Button on the pile's object.

  Ref<Object> m_rtCardsContainer;
  // A pile has those of these that it needs.
  Ref<Image> m_imageAreaBg;
  Ref<Image> m_imageAreaIcon;
  Ref<Image> m_imagePileLight;

 protected:
  PileUI() = default;
  // Moves a card that is being added under the container.
  virtual void Place(CardUI& cardUI);

 private:
  void Start() override;
  void OnClickPile();

  CardUIs m_cards;
  Sequence m_animationSeq;
};

// Points each view at the pile of the same number, of a round that `owner` stands for.
template <class View>
void BindPiles(const std::vector<Ref<View>>& views, std::vector<Pile>& piles,
               const engine::Owner& owner) {
  for (size_t i = 0; i < views.size(); ++i) views[i]->pileInfo = {piles.at(i), owner};
}

// Holds the ghost cards of a hint.
class HintPileUI : public PileUI {};

// Holds cards that an animation moves about; they stay where they are when added.
class AnimationPileUI : public PileUI {
 public:
  void ShowArea() override;

 private:
  void Place(CardUI& cardUI) override { cardUI.SetToParent(*m_rtCardsContainer); }
};

}  // namespace CardGame
