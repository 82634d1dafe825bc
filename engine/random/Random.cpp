#include "engine/random/Random.h"

#include "engine/core/StaticResets.h"
#include "engine/random/SeededRandom.h"

#include <algorithm>

namespace engine {
namespace {

SeededRandom& Source() {
  static SeededRandom source = SeededRandom::FromClock();
  return source;
}

const bool registered = StaticResets::Register("Random", [] { Source() = SeededRandom::FromClock(); });

constexpr int UnitSteps = 1 << 24;

} // namespace

float Random::Value() {
  // 2^24 + 1 equally likely steps, so 0 and 1 are both reachable and every step is exact in float.
  return static_cast<float>(Source().Next(0, UnitSteps + 1)) / static_cast<float>(UnitSteps);
}

int Random::Range(int min, int maxExclusive) { return Source().Next(min, maxExclusive); }

float Random::Range(float min, float max) {
  const float t = Value();
  const float value = min + (max - min) * t;
  // Rounding may step just outside the ends; the ends themselves stay reachable.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

void Random::InitState(std::uint64_t seed) { Source() = SeededRandom(seed); }

} // namespace engine
