#include "dancers/bots/SubtractiveRandom.h"

#include <cstdint>
#include <limits>

namespace Marivel::Dancers {

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
  // |seed|, with the one value that has no positive counterpart folded onto the largest.
  const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min()
                                       ? std::numeric_limits<std::int32_t>::max()
                                       : (seed < 0 ? -seed : seed);
  // Kept in [0, MBIG) like every later value, so no step can overflow.
  std::int32_t mj = MSEED - subtraction;
  if (mj < 0) {
    mj += MBIG;
  }
  seedArray[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = (21 * i) % 55;
    seedArray[static_cast<std::size_t>(ii)] = mk;
    mk = mj - mk;
    if (mk < 0) {
      mk += MBIG;
    }
    mj = seedArray[static_cast<std::size_t>(ii)];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      std::int32_t value =
          seedArray[static_cast<std::size_t>(i)] - seedArray[static_cast<std::size_t>(1 + (i + 30) % 55)];
      if (value < 0) {
        value += MBIG;
      }
      seedArray[static_cast<std::size_t>(i)] = value;
    }
  }
  inext = 0;
  inextp = 21;
}

std::int32_t SubtractiveRandom::NextSample() {
  if (++inext >= 56) {
    inext = 1;
  }
  if (++inextp >= 56) {
    inextp = 1;
  }
  std::int32_t value = seedArray[static_cast<std::size_t>(inext)] - seedArray[static_cast<std::size_t>(inextp)];
  if (value == MBIG) {
    --value;
  }
  if (value < 0) {
    value += MBIG;
  }
  seedArray[static_cast<std::size_t>(inext)] = value;
  return value;
}

int SubtractiveRandom::Next(int min, int max) {
  const std::int64_t range = static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min);
  if (range <= 0) {
    return min;
  }
  // sample / MBIG lies in [0, 1), so the scaled value lies in [0, range): exact integer arithmetic.
  const std::uint64_t scaled =
      static_cast<std::uint64_t>(NextSample()) * static_cast<std::uint64_t>(range) / static_cast<std::uint64_t>(MBIG);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(scaled));
}

} // namespace Marivel::Dancers
