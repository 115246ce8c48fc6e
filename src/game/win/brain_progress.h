#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/slider.h"

// How far the won deal took the player towards the next tier of difficulty.
class BrainProgress : public Component {
 public:
  static constexpr int kTopTierReward = 100;

  // Hides the widget when the win moved no tier. Pays the reward of a completed top tier at once,
  // so that leaving the result early cannot lose it.
  void Prepare();
  // The seconds the animation takes after the delay.
  float Show(float delay);

  Ref<Image> m_imageBrainLevel;
  std::vector<Sprite> m_spriteBrainLevel;  // By tier, from the first.
  Ref<engine::Slider> m_sliderBrainProgress;
  Ref<Text> m_textBrainProgress;

 private:
  void ShowPercent();
  void OnFilled();
  void PromoteIcon();
  void RetireTopTier();

  float m_targetProgress = 0;
  int m_headIndex = 0;
};

BrainProgress& BuildBrainProgress(Object& parent, Vec2 at);
