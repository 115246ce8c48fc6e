#pragma once

namespace CardGame {

// The player's table settings; the game scene copies them here.
struct Setting {
  enum class CardSize { Medium, Large };
  enum class AnimationSpeed { Slow, Normal, Fast };
  enum class Hand { Left, Right };
  // Names the setting that has changed.
  enum class Type { CardSize, AnimationSpeed, Hand, Hint };

  CardSize cardSize = CardSize::Medium;
  AnimationSpeed animationSpeed = AnimationSpeed::Normal;
  Hand hand = Hand::Right;
};

}  // namespace CardGame
