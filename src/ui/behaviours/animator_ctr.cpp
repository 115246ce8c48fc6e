/*
 * Execute and StopExe schedule each other through After, so the bursts repeat until OnDisable
 * cancels the pending call; `delay` counts only before the first burst.
 */
#include "ui/behaviours/animator_ctr.h"

void AnimatorCtr::Awake() {
  if (!animator) animator = object().Get<engine::Animator>();
}

void AnimatorCtr::OnEnable() {
  if (!animator) return;
  animator->SetEnabled(false);
  After(delay, [this] { Execute(); });
}

void AnimatorCtr::OnDisable() {
  if (animator) animator->SetEnabled(false);
  CancelCalls();
}

void AnimatorCtr::Execute() {
  if (!IsEnabled() || !animator) return;
  // Taken afresh before each burst, so a scale changed during the rest is the one StopExe puts
  // back.
  m_savedScale = object().Scale();
  m_savedRotation = object().Rotation();
  animator->SetEnabled(true);
  After(duration, [this] { StopExe(); });
}

void AnimatorCtr::StopExe() {
  if (animator) animator->SetEnabled(false);
  if (resetScaleWhenStop) object().SetScale(m_savedScale);
  if (resetRotationWhenStop) object().SetRotation(m_savedRotation);
  After(interval, [this] { Execute(); });
}
