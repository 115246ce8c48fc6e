#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"

namespace CardGame {

// One card of a win animation. Later cards lie on top: all Aces come first and all Kings last.
struct Dancer {
  int index = 0;
  int count = 0;

  // From 0 for the first card up to but not including 1.
  float Share() const { return static_cast<float>(index) / count; }
  int RunCount() const;
  int Rank() const { return index / RunCount(); }
  int Run() const { return index % RunCount(); }
};

// In canvas units from the middle of the screen.
struct CardPose {
  Vec2 position;
  float degrees = 0;
  float scale = 1;
  float flip = 0;  // Degrees about the card's upright axis; at 180 it shows its back.
};

// A win animation for any number of runs. The cards leave their foundations one after another,
// Kings first, and join a figure that is already moving.
struct Choreography {
  struct Sparkle {
    float time = 0;
    Vec2 position;
  };

  float length = 0;
  float entranceSeconds = 1;  // From the first card's start to the last one's.
  CardPose (*figure)(const Dancer& dancer, float time) = nullptr;
  std::vector<Sparkle> sparkles;
};

// The clip is played on a table's object, and moves the cards of its animation pile.
engine::AnimationClip MakeClip(const Choreography& choreography);

}  // namespace CardGame
