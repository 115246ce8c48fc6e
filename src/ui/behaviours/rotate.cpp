#include "ui/behaviours/rotate.h"

void Rotate::Update() {
  if (rotateTime <= 0 && !forever) return object().SetRotation(m_startAngles);
  rotateTime -= Time::Delta();
  UpdateRotate(Time::Delta());
}

void Rotate::UpdateRotate(float seconds) {
  Angles angles = object().Rotation();
  // Whole turns are dropped, or a long spin would lose its precision.
  angles.z = std::fmod(angles.z + GetRotateDegrees(seconds), 360.0f);
  object().SetRotation(angles);
}

float Rotate::GetRotateDegrees(float seconds) const {
  return -speedFactor * rotateSpeed * direction * seconds;
}
