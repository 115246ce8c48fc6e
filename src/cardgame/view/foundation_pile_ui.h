#pragma once

#include "cardgame/view/pile_ui.h"

namespace engine {
class ParticleSystem;
}

namespace CardGame {

// A burst of suit signs and sparks.
class CollectionEffect : public Component {
 public:
  void Play(Card::Suit suit);

  std::array<Sprite, Card::kSuitCount> m_materials;
  Ref<engine::ParticleSystem> m_particleSystem;
  Ref<engine::ParticleSystem> m_sparks;
};

// A pile that finished cards are collected on.
class FoundationPileUI : public PileUI {
 public:
  // In the suit of the bottom card.
  void PlayCollectionEffect();
  void ReloadTheme() override;

  Ref<CollectionEffect> m_collectionEffect;
};

}  // namespace CardGame
