#pragma once

#include <cstdint>

namespace engine {

// The engine's shared random source for everything that need not repeat between clients or runs
// (visual variety, picks of tips and idle animations). Seeded from the clock at first use; tests
// seed it with InitState. Main thread only.
class Random {
public:
  // A float in [0, 1], both ends included.
  static float Value();
  // An integer in [min, maxExclusive); min when the range is empty or reversed.
  static int Range(int min, int maxExclusive);
  // A float between min and max, both ends included (either order).
  static float Range(float min, float max);

  // Test hook: makes the following draws repeatable.
  static void InitState(std::uint64_t seed);
};

} // namespace engine
