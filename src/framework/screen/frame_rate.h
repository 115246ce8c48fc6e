#pragma once

#include <optional>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

// Measures the frame rate in windows of a second, and reports the run's average every sixth.
class CalculateFPS : public engine::Component {
 public:
  bool drawOnGUI = false;

 private:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void CountFrame();
  void Draw() const;

  bool m_bApplicationPause = false;
  int64_t m_frameCount = 0;
  std::optional<engine::Instant> m_windowStart;
};

// Shows a smoothed frame rate while the test switch "Fps" is on; otherwise deactivates its object.
class FPSDisplay : public engine::Component {
 private:
  void Start() override;
  void Update() override;

  float m_deltaTime = 0;
};
