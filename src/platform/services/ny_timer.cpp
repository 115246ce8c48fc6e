/*
 * Advances the timers by the frame's delta, newest first, and drops a one-shot timer after it
 * fires.
 */
#include "platform/services/ny_timer.h"

#include <algorithm>

#include "engine/scene/time.h"

void NyTimer::Advance(float seconds) {
  duration += seconds;
  if (duration < interval) return;
  // A copy, as the delegate may invalidate its own timer.
  if (const auto timeout = timeoutDelegate) timeout(*this);
  if (repeated) {
    // The excess is kept so that the rhythm does not drift: with interval 1 and duration 1.25,
    // 0.25 carries over.
    duration -= interval;
  } else {
    Invalid();
  }
}

void NyTimer::Invalid() {
  timeoutDelegate = nullptr;
  if (const auto manager = NyTimerMgr::current()) manager->RemoveTimer(*this);
}

void NyTimerMgr::RemoveTimer(const NyTimer& timer) {
  std::erase_if(m_timers, [&](const auto& each) { return each.get() == &timer; });
}

void NyTimerMgr::Update() {
  // Delegates may add or remove timers, so the loop walks a copy, whose shared pointers also keep
  // a timer alive while it fires.
  const std::vector newestFirst(m_timers.rbegin(), m_timers.rend());
  for (const auto& timer : newestFirst) {
    if (std::ranges::count(m_timers, timer) > 0) timer->Advance(engine::Time::Delta());
  }
}
