#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace engine {

// A pseudo-random generator whose sequence depends only on its seed: the same seed gives the same
// draws on every platform and compiler, which is what lets every client of a room roll the same
// numbers for a bot. The arithmetic is ours (SplitMix64 over 64-bit integers), never a standard
// library engine or distribution, whose results differ between library versions.
// Not thread-safe; each owner keeps its own generator.
class SeededRandom {
public:
  explicit SeededRandom(std::uint64_t seed) : state(seed) {}

  // A generator seeded from the clocks; two made in the same tick still differ.
  static SeededRandom FromClock();

  std::uint64_t NextUInt64();
  std::uint32_t NextUInt32();
  // An integer in [minInclusive, maxExclusive), without modulo bias. An empty or reversed range
  // answers minInclusive.
  int Next(int minInclusive, int maxExclusive);
  // An integer in [0, maxExclusive); 0 when maxExclusive is 0 or below.
  int Next(int maxExclusive) { return Next(0, maxExclusive); }
  // A double in [0, 1): 53 random bits.
  double NextDouble();
  // A float in [0, 1): 24 random bits.
  float NextFloat();

  // Fisher-Yates, from the last element down; n - 1 draws for n elements.
  template <typename T>
  void Shuffle(std::span<T> items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(Next(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

private:
  // Uniform in [0, bound) for bound > 0 (Lemire's multiply-and-reject).
  std::uint32_t Below(std::uint32_t bound);

  std::uint64_t state = 0;
};

} // namespace engine
