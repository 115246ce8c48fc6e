#pragma once

#include <cstdint>

namespace engine {

// Counts changes to the scene, so that layout and drawing can be skipped while nothing happens.
// The counters only ever grow, also from one run to the next.
class Changes {
 public:
  static void MarkLooks() { ++s_looks; }
  // Something that a layout group may depend on: a size, a text, the hierarchy.
  static void MarkLayout() {
    ++s_layout;
    MarkLooks();
  }

  static uint64_t Looks() { return s_looks; }
  static uint64_t Layout() { return s_layout; }

 private:
  static inline uint64_t s_looks = 1;
  static inline uint64_t s_layout = 1;
};

}  // namespace engine
