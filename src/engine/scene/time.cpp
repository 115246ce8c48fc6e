/*
 * Keeps two clocks that BeginFrame moves on together: game time by a capped and scaled step, real
 * time by the full one.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace engine::Time {
namespace {

// After a stall the game carries on from where it was instead of skipping its animations.
constexpr float kMaxDelta = 1.0f / 3;

struct State {
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frameCount = 0;
};
PerRun<State> s_time;

}  // namespace

float Delta() { return s_time->delta; }
float RealDelta() { return s_time->realDelta; }
double Now() { return s_time->now; }
double RealNow() { return s_time->realNow; }
int64_t FrameCount() { return s_time->frameCount; }

float Scale() { return s_time->scale; }
// A negative scale counts as 0, which halts game time while frames and real time go on.
void SetScale(float scale) { s_time->scale = std::max(scale, 0.0f); }

void SkipRealTime(double seconds) { s_time->realNow += std::max(seconds, 0.0); }

void BeginFrame(float realDelta) {
  State& time = *s_time;
  time.realDelta = realDelta;
  // The cap comes before the scale: 0.5 real seconds at scale 2 give 2/3 of a game second.
  time.delta = std::min(realDelta, kMaxDelta) * time.scale;
  time.realNow += realDelta;
  time.now += time.delta;
  ++time.frameCount;
}

}  // namespace engine::Time
