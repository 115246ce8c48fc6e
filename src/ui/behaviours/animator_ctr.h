#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"

// Lets an animator play in bursts: for `duration`, with a rest of `interval` after each.
class AnimatorCtr : public Component {
 public:
  float delay = 0;
  float duration = 0.3f;
  float interval = 3;
  Ref<engine::Animator> animator;  // That of its object unless set.
  bool resetScaleWhenStop = false;
  bool resetRotationWhenStop = false;

  void Execute();
  void StopExe();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 m_savedScale{1, 1};
  Angles m_savedRotation;
};
