/*
 * SetScaleInfo fixes both ends and the speed of a sweep; Update lets StepPulse move one watched
 * axis and copies the result to the axes that are switched on.
 */
#include "ui/behaviours/scale_action.h"

#include "ui/behaviours/pulse.h"

void ScaleAction::SetScaleInfo(float time, float to, int turns, bool restores, bool scalesX,
                               bool scalesY) {
  scaleTime = time;
  scaleTo = to;
  times = turns;
  restore = restores;
  isScaleX = scalesX;
  isScaleY = scalesY;
  m_initScale = WatchedScale();
  m_scaleSpeed = (scaleTo - m_initScale) / scaleTime;
}

void ScaleAction::Update() {
  if (HasTimesLeft(times)) {
    // The target may be the smaller end: from 1 to 0.5 the bounds are 0.5 and 1, and the speed
    // starts negative.
    const auto [low, high] = std::minmax(m_initScale, scaleTo);
    const float next = StepPulse(WatchedScale(), low, high, Time::Delta(), m_scaleSpeed, times);
    const Vec2 old = object().Scale();
    object().SetScale({isScaleX ? next : old.x, isScaleY ? next : old.y});
  } else if (restore && !engine::Approximately(WatchedScale(), m_initScale)) {
    object().SetScale(m_initScale);
  }
}
