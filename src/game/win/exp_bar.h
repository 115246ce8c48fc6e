#pragma once

#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "profile/trophies/button_trophy.h"

// The player's level and the way through it. Gains animate; the remembered state changes only
// when the bar is shown afresh, so a gain is always measured from what the player last saw.
class ExpBar : public Component {
 public:
  int displayedExp() const { return m_currentDisplayedExp; }

  void ShowExp();
  void IncreaseExpAnimated(int exp, float duration, Action finishedCallback);
  // Tokens fly from a world position to the trophy, then the bar fills.
  void ExpTokensFly(int exp, Vec2 startPosition, Action finishedCallback);

  Ref<engine::Slider> m_sliderExp;
  Ref<Text> m_textLevel;
  Sprite m_sprExp;
  Ref<ButtonTrophy> m_buttonTrophy;

 private:
  void OnEnable() override;
  void ShowLevel(int level);
  Tween FillTo(float progress, float seconds);

  int m_currentDisplayedExp = 0;
  int m_currentDisplayedLevel = 0;
  float m_currentExpProgress = 0;
};

// A bar of about 420 x 110: the trophy at the left, the level and the fill beside it.
ExpBar& BuildExpBar(Object& parent, const std::string& name, Vec2 at, Vec2 anchor);
