#pragma once

#include "battle/model/ISeededRandom.h"

#include <array>
#include <cstdint>

namespace Marivel::Dancers {

// A bot's seeded generator: Knuth's subtractive method over 32-bit integers, with an integer-only
// range draw. Every client of a room builds the bot from the same seed, so the sequence must be the
// same on every platform and compiler: no floating point and no standard-library engine or
// distribution is involved.
class SubtractiveRandom final : public ISeededRandom {
public:
  explicit SubtractiveRandom(std::int32_t seed);

  // A whole number from min up to max (max excluded); min when the range is empty or reversed.
  int Next(int min, int max) override;
  // The raw draw, 0 up to 2^31 - 2.
  std::int32_t NextSample();

private:
  static constexpr std::int32_t MBIG = 2147483647;
  static constexpr std::int32_t MSEED = 161803398;

  std::array<std::int32_t, 56> seedArray{};
  int inext = 0;
  int inextp = 21;
};

} // namespace Marivel::Dancers
