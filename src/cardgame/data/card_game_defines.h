#pragma once

#include "cardgame/data/themes.h"

namespace CardGame {

// Every theme there is. A theme's index is its position in its list.
class CardGameDefines : public engine::Component {
 public:
  // The name under which the template that fills it is registered.
  static constexpr const char* kResourceName = "CardGameDefines";

  std::vector<CardFaceTheme> cardFaces;
  std::vector<CardBackTheme> cardBacks;
  std::vector<TableTheme> tableThemes;
  std::vector<EffectTheme> effectThemes;
  std::vector<AnimationTheme> winAnimationThemes;
};

}  // namespace CardGame
