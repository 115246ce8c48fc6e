/*
 * Moves or pulses its object frame by frame and destroys it at the end. SetCoinsFly stores the two
 * ends of the flight, Update places the object between them, and a timer ends the flight through
 * stopFly. With bScale set, Update also runs StepPulse, which destroys the object by itself.
 */
#include "ui/effects/icon_fly_liner_ani.h"

namespace {

constexpr float kStartScale = 0.6f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLargestScale = 1.5f;
constexpr float kSmallestScale = 0.5f;

}  // namespace

void IconFlyLinerAni::SetCoinsFly(Vec2 startPos, Vec2 endPos) {
  m_p0 = startPos;
  m_p3 = endPos;
  m_bFly = true;
  After(kFlightSeconds, [this] { stopFly(); });
}

void IconFlyLinerAni::stopFly() {
  m_bFly = false;
  doDistroy();
}

void IconFlyLinerAni::AlphaChage(float alpha) { object().Get<Image>()->SetAlpha(alpha); }
void IconFlyLinerAni::doDistroy() { object().Destroy(); }
// A flying object keeps this scale. A pulsing one loses it at the first StepPulse, which counts
// from m_scaleNum = 1.
void IconFlyLinerAni::Start() { object().SetScale(kStartScale); }

void IconFlyLinerAni::Update() {
  // m_t is a share of the half second, not seconds: a frame of 0.05 s adds 0.1.
  if (m_bFly || bScale) m_t += Time::Delta() / kFlightSeconds;
  if (m_bFly) object().SetWorldPosition(CalculateLinerPoint(m_t, m_p0, m_p3));
  if (bScale) StepPulse();
}

void IconFlyLinerAni::StepPulse() {
  switch (m_scaleState) {
    case ScaleState::Growing:
      m_scaleNum = std::min(m_scaleNum + m_t / 2, kLargestScale);
      // The exact comparison works because std::min returns the limit itself once it is reached.
      if (m_scaleNum == kLargestScale) m_scaleState = ScaleState::Resting;
      break;
    case ScaleState::Resting:
      if (m_t > 1) m_scaleState = ScaleState::Shrinking;
      break;
    case ScaleState::Shrinking:
      m_scaleNum = std::max(m_scaleNum - m_t, kSmallestScale);
      if (m_scaleNum == kSmallestScale) doDistroy();
      break;
  }
  object().SetScale(m_scaleNum);
}
