#pragma once

#include "engine/prelude.h"

// Pulses between the scale its object starts with and another. Disabling it holds the pulse.
class ScaleAction : public Component {
 public:
  float scaleTime = 1;  // Of one sweep.
  float scaleTo = 1.5f;
  int times = 0;  // Turns left; -1: for ever.
  bool restore = true;
  bool isScaleX = true;
  bool isScaleY = true;

  // Starts anew from the present scale.
  void SetScaleInfo(float time, float to, int turns, bool restores, bool scalesX, bool scalesY);

 private:
  void Start() override { SetScaleInfo(scaleTime, scaleTo, times, restore, isScaleX, isScaleY); }
  void Update() override;
  float WatchedScale() const { return isScaleX ? object().Scale().x : object().Scale().y; }

  float m_initScale = 1;
  float m_scaleSpeed = 0;
};
