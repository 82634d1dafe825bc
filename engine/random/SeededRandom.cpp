/*
 * Steps a 64-bit state by a fixed constant and scrambles a copy of it; the other draws are all cut
 * from that one output. Integer ranges go through Next to Below, which may consume several draws,
 * while the floating-point draws consume exactly one. FromClock supplies a seed when no repeatable
 * sequence is wanted.
 */
#include "engine/random/SeededRandom.h"

#include "engine/core/StaticResets.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<std::uint64_t>& ClockSeedCounter() {
  static std::atomic<std::uint64_t> counter{0};
  return counter;
}

const bool registered = StaticResets::Register("SeededRandom", [] { ClockSeedCounter() = 0; });

} // namespace

SeededRandom SeededRandom::FromClock() {
  const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto steady = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The counter keeps generators made within one clock tick apart.
  const std::uint64_t serial = ++ClockSeedCounter();
  SeededRandom mixer(wall ^ (steady << 1) ^ (serial * 0xD1B54A32D192ED03ull));
  // The mixer's first output becomes the seed, so clock readings that differ by a few ticks still
  // start far apart.
  return SeededRandom(mixer.NextUInt64());
}

std::uint64_t SeededRandom::NextUInt64() {
  // The sum wraps at 64 bits; because the step is odd, the state visits all 2^64 values before it
  // repeats.
  state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t SeededRandom::NextUInt32() { return static_cast<std::uint32_t>(NextUInt64() >> 32); }

std::uint32_t SeededRandom::Below(std::uint32_t bound) {
  std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    // This is 2^32 mod bound, the number of low words to reject so that each result is equally
    // likely. For bound 6 it is 4, so low words 0 to 3 are drawn again. It is always below bound,
    // so the outer test can skip the division in the common case.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextUInt32()) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  // The span of two ints always fits 32 unsigned bits.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // The sum is made in 64 bits because Below may return more than an int holds when the range
  // spans negative and positive values.
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

double SeededRandom::NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }

float SeededRandom::NextFloat() { return static_cast<float>(NextUInt32() >> 8) * 0x1.0p-24f; }

} // namespace engine
