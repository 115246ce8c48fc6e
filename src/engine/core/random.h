#pragma once

#include <cstdint>

namespace engine {

// A small generator that gives the same sequence on every machine. Its state is its value: copy
// it to save it, assign it to go back.
class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }

  // The game's generator; the engine seeds it at start.
  static Random& Shared();

  void Seed(uint64_t seed) { m_state = seed; }
  uint64_t Next();
  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  // From 0 up to but not including 1.
  float Value();

 private:
  uint64_t m_state = 0;
};

}  // namespace engine
