#pragma once

#include <memory>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

// A timer on game time for the service layer; it runs once it is added to the NyTimerMgr.
struct NyTimer {
  void Advance(float seconds);
  // Stops it for good.
  void Invalid();

  float interval = 0;
  bool repeated = false;
  std::function<void(NyTimer&)> timeoutDelegate;
  float duration = 0;
};

class NyTimerMgr : public engine::Component {
 public:
  static engine::Ref<NyTimerMgr> current() { return *s_current; }

  void AddTimer(std::shared_ptr<NyTimer> timer) { m_timers.push_back(std::move(timer)); }
  void RemoveTimer(const NyTimer& timer);

 private:
  void Awake() override { *s_current = this; }
  void Update() override;

  static inline engine::PerRun<engine::Ref<NyTimerMgr>> s_current;
  std::vector<std::shared_ptr<NyTimer>> m_timers;
};
