#pragma once

#include "cardgame/view/animations/table_animation.h"
#include "engine/animation/animator.h"

// Both work on the cards of the animation pile, which lie Aces first and Kings last. Cancelling
// one skips to its end.
namespace CardGame {

// Plays a theme's clip on the table's Animator, after a short lead-in.
class TableAnimationWin : public TableAnimation {
 public:
  static constexpr char kStartState[] = "SolitaireStart";
  static constexpr char kClipState[] = "SolitaireDefault";
  static constexpr float kLeadInSeconds = 0.3f;

  TableAnimationWin(std::string aTag, engine::AnimationClip clip)
      : TableAnimation(std::move(aTag)), m_animationClip(std::move(clip)) {}

 private:
  void Begin() override;
  void Stop() override;
  bool EndsWhenCancelled() const override { return true; }

  engine::AnimationClip m_animationClip;
};

// The cards drop off the foundations, Kings first, and bounce on the foot of the table.
class TableAnimationWinFall : public TableAnimation {
 public:
  // The n-th card of each rank travels `first - n * step` sideways, give or take half of `jitter`.
  struct Spread {
    float first = 0;
    float step = 0;
    float jitter = 0;
    bool mirrored = false;
  };

  TableAnimationWinFall(std::string aTag, Spread spread)
      : TableAnimation(std::move(aTag)), m_spread(spread) {}

 private:
  void Begin() override;
  bool EndsWhenCancelled() const override { return true; }
  float LandingHeight() const;

  Spread m_spread;
};

}  // namespace CardGame
