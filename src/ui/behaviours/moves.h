#pragma once

#include "engine/prelude.h"

// Moves its object in a straight line to a local position, and then removes itself.
class Move2d : public Component {
 public:
  Vec2 to;
  float duration = 0;

  // Arrives at once.
  void Stop();

 private:
  void Start() override { m_velocity = (to - object().LocalPosition()) / duration; }
  void Update() override;

  Vec2 m_velocity;
  float m_elapsed = 0;
};

// Drifts back and forth between bounds of the local position until the timer runs out.
class MoveLoop : public Component {
 public:
  float velocityX = 0;
  float minX = 0;
  float maxX = 0;
  float velocityY = 0;
  float minY = 0;
  float maxY = 0;
  float timer = 0;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Vec2 m_origin;
};

// Drifts for ever about the anchored position that `rectTrans`, or else its object, starts with.
class MoveLoopRect : public Component {
 public:
  Ref<Object> rectTrans;
  float velocityX = 0;
  float offsetX = 0;
  float velocityY = 0;
  float offsetY = 0;

 private:
  void Start() override;
  void Update() override;

  Vec2 m_origin;
};
