#pragma once

#include "engine/prelude.h"

// Spins its object, clockwise for positive values, and puts it back when the time is up.
class Rotate : public Component {
 public:
  bool forever = false;
  float rotateTime = 0;
  int rotateSpeed = 60;  // Degrees a second.
  int direction = 1;
  float speedFactor = 1;

  void UpdateRotate(float seconds);
  float GetRotateDegrees(float seconds) const;

 private:
  void Start() override { m_startAngles = object().Rotation(); }
  void Update() override;

  Angles m_startAngles;
};
