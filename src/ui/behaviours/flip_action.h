#pragma once

#include "engine/prelude.h"

// Turns its object once about the vertical axis to a target angle.
class FlipAction : public Component {
 public:
  float flipTime = 1;
  float targetAngleY = 0;
  bool restore = true;  // Jumps back at the end.
  bool isLocal = true;

  // Starts anew from the present angle.
  void SetFlipInfo(float time, float target, bool restores, bool local);

 private:
  void Start() override { SetFlipInfo(flipTime, targetAngleY, restore, isLocal); }
  void Update() override;
  float Angle() const;
  void SetAngle(float degrees);

  float m_initAngleY = 0;
  float m_flipSpeed = 0;
  bool m_canFlip = true;
};
