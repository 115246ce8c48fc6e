#pragma once

#include "cardgame/view/animations/table_animation.h"
#include "cardgame/view/pile_ui.h"

namespace CardGame {

// One hint of a sequence. The table is dimmed from the first hint until the end of the last.
class TableAnimationHint : public TableAnimation {
 public:
  struct Step {
    static Step Of(int index, int count) { return {index, index == 0, index == count - 1}; }

    int index = 0;
    bool tableFadeIn = true;
    bool tableFadeOut = true;
  };

  static constexpr float kLightSeconds = 0.2f;

  int hintStep() const { return m_step.index; }

 protected:
  TableAnimationHint(std::string aTag, Step step, float animationDuration)
      : TableAnimation(std::move(aTag)), m_animationDuration(animationDuration), m_step(step) {}

  void DimUntil(float seconds);
  void Stop() override;
  void FinishHint();

  const float m_animationDuration;

 private:
  void Relight();

  Step m_step;
};

// The ghost cards in the hint pile glide to where their move would take them, and fade.
class TableAnimationHintCard : public TableAnimationHint {
 public:
  // After the last hint, the light returns `lightDelay` after the ghosts have arrived.
  TableAnimationHintCard(std::string aTag, Step step, CardUIStatuses from, float animationDuration,
                         float lightDelay)
      : TableAnimationHint(std::move(aTag), step, animationDuration),
        m_uiStatusFrom(std::move(from)),
        m_lightDelay(lightDelay) {}

 private:
  void Begin() override;
  void Stop() override;
  void FadeGhosts();

  CardUIStatuses m_uiStatusFrom;
  float m_lightDelay;
};

// Piles blink. With none to show, the hint ends at once.
class TableAnimationHintPiles : public TableAnimationHint {
 public:
  TableAnimationHintPiles(std::string aTag, Step step, std::vector<Ref<PileUI>> piles,
                          float animationDuration)
      : TableAnimationHint(std::move(aTag), step, animationDuration), m_piles(std::move(piles)) {}

 private:
  void Begin() override;
  void Stop() override;

  std::vector<Ref<PileUI>> m_piles;
};

// The stock pile to deal from, and the empty tableau piles.
using TableAnimationHintHandPile = TableAnimationHintPiles;
using TableAnimationHintEmptyPile = TableAnimationHintPiles;

}  // namespace CardGame
