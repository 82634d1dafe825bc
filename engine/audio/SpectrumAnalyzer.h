#pragma once

#include "engine/audio/FFTWindow.h"

#include <span>
#include <vector>

namespace engine {

// Magnitude spectrum of a block of samples, for equalizer bars. Owns its scratch buffers, so
// after the first call for a size it allocates nothing.
class SpectrumAnalyzer {
public:
  // Power-of-two sizes the analyzer accepts for `bins`.
  static constexpr int MinBins = 64;
  static constexpr int MaxBins = 8192;
  static bool IsValidSize(int bins);

  // `samples` holds 2 × bins time samples (oldest first); fills `bins` with the magnitudes of the
  // frequencies from 0 up to half the sample rate, scaled so a full-scale sine peaks near 1.
  void Compute(std::span<const float> samples, std::span<float> bins, FFTWindow window);

  static float WindowWeight(FFTWindow window, int index, int size);

private:
  std::vector<float> re;
  std::vector<float> im;
};

} // namespace engine
