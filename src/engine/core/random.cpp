/*
 * Steps a 64-bit state by a fixed amount and mixes it into each result. The other draws all go
 * through Next, one step a call, but an empty int range takes none.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {

Random& Random::Shared() {
  static PerRun<Random> shared;
  return *shared;
}

// SplitMix64: neighbouring seeds, such as consecutive dates, give unrelated sequences.
uint64_t Random::Next() {
  uint64_t mixed = m_state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracted in 64 bits, since the distance between two far ints may not fit an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the largest result stays below 1 and is not rounded up to
  // it.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace engine
