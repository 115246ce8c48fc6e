/*
 * Plays a burst in the suit of a foundation pile and dresses the pile in the table theme in use.
 */
#include "cardgame/view/foundation_pile_ui.h"

#include "cardgame/data/data_mgr.h"
#include "engine/particles/particle_system.h"

namespace CardGame {

void CollectionEffect::Play(Card::Suit suit) {
  object().SetActive(true);
  // Indexed by suit, so m_materials must be filled in the order of Card::Suit.
  m_particleSystem->SetSprite(m_materials[static_cast<int>(suit)]);
  m_particleSystem->Play();
  m_sparks->Play();
}

void FoundationPileUI::PlayCollectionEffect() {
  // An empty pile has no bottom card to take the suit from.
  if (!m_collectionEffect || !pileInfo || pileInfo->Empty()) return;
  m_collectionEffect->Play(pileInfo->cards.front()->suit);
}

void FoundationPileUI::ReloadTheme() {
  const TableTheme::TableBg& sprites = DataMgr::S().GetUsingTableTheme().tableBg;
  if (m_imageAreaBg) m_imageAreaBg->SetSprite(sprites.areaBgResource());
  if (m_imageAreaIcon) m_imageAreaIcon->SetSprite(sprites.areaIconFoundationResource());
}

}  // namespace CardGame
