/*
 * Fans a tableau pile's cards downwards and lays them out again when the pile's size changes; the
 * first size seen is merely noted.
 */
#include "cardgame/view/tableau_pile_ui.h"

#include "cardgame/data/data_mgr.h"

namespace CardGame {

void TableauPileUI::ReloadTheme() {
  m_imageAreaBg->SetSprite(DataMgr::S().GetUsingTableTheme().tableBg.areaBgResource());
}

void TableauPileUI::Update() {
  const Vec2 oldSize = std::exchange(m_oldSize, object().Size());
  if (oldSize != Vec2{} && oldSize != m_oldSize) Relayout();
}

void TableauPileUI::FanOut(const std::function<float(const Card&)>& spacingAfter) {
  if (cardUIs().empty()) return;
  // Positions count from the centre: a container 600 high with cards 150 high puts the first at
  // 225.
  float y = (m_rtCardsContainer->Size().y - cardUIs().front()->cardSize().y) / 2;
  for (const Ref<CardUI>& card : cardUIs()) {
    card->SetPosition({0, y});
    if (card->cardInfo) y -= spacingAfter(*card->cardInfo);
  }
}

}  // namespace CardGame
