#pragma once

#include "engine/animation/animator.h"

namespace CardGame {

// Three rings turn against each other, ripple, and open like a flower.
engine::AnimationClip WheelClip();
// One long spiral splits into the arms of a galaxy and winds into its middle.
engine::AnimationClip SpiralClip();
// The cards stream round two beating hearts.
engine::AnimationClip HeartClip();
// The runs lie side by side as a flag in the wind, and turn over in waves.
engine::AnimationClip WaveClip();
// Each run goes up as a rocket; then all of them burst together.
engine::AnimationClip FireworksClip();

}  // namespace CardGame
