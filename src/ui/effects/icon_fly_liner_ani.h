#pragma once

#include "engine/prelude.h"

// Flies its object in a straight line for half a second and then destroys it.
class IconFlyLinerAni : public Component {
 public:
  // Instead swells, rests, shrinks and then destroys it.
  bool bScale = false;

  static Vec2 CalculateLinerPoint(float t, Vec2 p0, Vec2 p3) { return engine::Lerp(p0, p3, t); }

  void SetCoinsFly(Vec2 startPos, Vec2 endPos);
  void stopFly();
  void AlphaChage(float alpha);
  void doDistroy();

 private:
  enum class ScaleState { Growing, Resting, Shrinking };

  void Start() override;
  void Update() override;
  void StepPulse();

  float m_t = 0;
  Vec2 m_p0;
  Vec2 m_p3;
  bool m_bFly = false;
  ScaleState m_scaleState = ScaleState::Growing;
  float m_scaleNum = 1;
};
