/*
 * Keeps the card views of a pile in order, places them under its container and blinks its light.
 * AddCard leaves the placing to the virtual Place, then redraws the card and resets its rotation
 * and scale. CancelAnimation ends a blink both when it is cut short and when it runs out.
 */
#include "cardgame/view/pile_ui.h"

namespace CardGame {

CardUIs PileUI::CardsFrom(const CardUI& card) const {
  // A card that is not found gives the end of the list, and so an empty range.
  return {std::ranges::find(m_cards, &card, &Ref<CardUI>::Get), m_cards.end()};
}

void PileUI::AddCard(CardUI& cardUI) {
  m_cards.push_back(cardUI);
  Place(cardUI);
  cardUI.ReloadCard();
  cardUI.object().SetRotation({});
  cardUI.object().SetScale(1);
}

void PileUI::Place(CardUI& cardUI) {
  cardUI.SetPosition({});
  cardUI.object().SetParent(*m_rtCardsContainer);
  cardUI.object().SetAsLastSibling();
}

Vec2 PileUI::GetBottomCenterWorldPosition() const {
  return pileBaseUI().LocalToWorld({0, -m_rtCardsContainer->Size().y});
}

void PileUI::DoBlinkAnimation(float duration, Action finishedCallback) {
  constexpr std::array kAlphas{1.0f, 0.3f, 1.0f, 0.3f, 1.0f, 0.0f};

  CancelAnimation();
  // Comes after CancelAnimation, which hides the light.
  m_imagePileLight->object().SetActive(true);
  m_imagePileLight->SetAlpha(0);
  m_animationSeq = Sequence(*this);
  for (const float alpha : kAlphas) {
    // Six equal steps: a duration of 1.2 s gives 0.2 s each, and the last one fades the light out.
    m_animationSeq.Append(tween::Fade(*m_imagePileLight, alpha, duration / kAlphas.size()));
  }
  m_animationSeq.OnComplete([this, callback = std::move(finishedCallback)] {
    CancelAnimation();
    callback();
  });
}

void PileUI::CancelAnimation() {
  m_animationSeq.Kill();
  if (m_imagePileLight) m_imagePileLight->object().SetActive(false);
}

void PileUI::Start() {
  if (const Ref<Button> button = object().Get<Button>())
    button->onClick.Add(this, &PileUI::OnClickPile);
}

void PileUI::OnClickPile() {
  if (pileDidClickedCallback) pileDidClickedCallback(*this);
}

void AnimationPileUI::ShowArea() {
  // Clears any shift or turn that is left on the container, which would otherwise carry over to
  // the cards under it.
  m_rtCardsContainer->SetLocalPosition({});
  m_rtCardsContainer->SetRotation({});
}

}  // namespace CardGame
