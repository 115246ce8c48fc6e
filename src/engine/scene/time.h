#pragma once

#include <cstdint>

// The frame clock, in seconds. Game time is real time multiplied by the time scale.
namespace engine::Time {

float Delta();
float RealDelta();
double Now();
double RealNow();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

void BeginFrame(float realDelta);
// Moves RealNow on without a frame.
void SkipRealTime(double seconds);

}  // namespace engine::Time
