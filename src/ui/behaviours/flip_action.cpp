/*
 * SetFlipInfo fixes the start angle and a signed speed, and Update turns by it until the target is
 * reached.
 */
#include "ui/behaviours/flip_action.h"

void FlipAction::SetFlipInfo(float time, float target, bool restores, bool local) {
  flipTime = time;
  targetAngleY = target;
  restore = restores;
  isLocal = local;
  m_initAngleY = Angle();
  m_canFlip = true;
  m_flipSpeed = (targetAngleY - m_initAngleY) / flipTime;
}

void FlipAction::Update() {
  const float angle = Angle();
  const float left = targetAngleY - angle;
  // Positive only while the target lies ahead: from 0 to -90 both factors are negative, and on
  // arrival the product is 0.
  if (m_canFlip && m_flipSpeed * left > 0) {
    const float step = Time::Delta() * m_flipSpeed;
    SetAngle(std::abs(step) < std::abs(left) ? angle + step : targetAngleY);
  } else if (restore && !engine::Approximately(angle, m_initAngleY)) {
    SetAngle(m_initAngleY);
    // Back at the start the target lies ahead again, so without this the turn would repeat.
    m_canFlip = false;
  }
}

float FlipAction::Angle() const {
  return isLocal ? object().Rotation().y : object().WorldRotation().y;
}

void FlipAction::SetAngle(float degrees) {
  isLocal ? object().SetRotation({.y = degrees}) : object().SetWorldRotation({.y = degrees});
}
