/*
 * Weights a block of samples with a window, runs an in-place Fourier transform over the two
 * scratch arrays, and scales the magnitudes by the window's sum. The input is real, so the upper
 * half of the result mirrors the lower and only the first half is written out. The scratch arrays
 * are members, so one analyzer must not run two Compute calls at once.
 */
#include "engine/audio/SpectrumAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

bool SpectrumAnalyzer::IsValidSize(int bins) { return bins >= MinBins && bins <= MaxBins && (bins & (bins - 1)) == 0; }

float SpectrumAnalyzer::WindowWeight(FFTWindow window, int index, int size) {
  // A single point would make last zero, and the divisions below need it non-zero.
  if (size < 2) {
    return 1.0f;
  }
  const double n = static_cast<double>(index);
  const double last = static_cast<double>(size - 1);
  const double x = 2.0 * std::numbers::pi * n / last;
  switch (window) {
  case FFTWindow::Rectangular: return 1.0f;
  case FFTWindow::Triangle: return static_cast<float>(1.0 - std::abs((n - last / 2.0) / (last / 2.0)));
  case FFTWindow::Hamming: return static_cast<float>(0.54 - 0.46 * std::cos(x));
  case FFTWindow::Hanning: return static_cast<float>(0.5 - 0.5 * std::cos(x));
  case FFTWindow::Blackman: return static_cast<float>(0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2.0 * x));
  case FFTWindow::BlackmanHarris:
    return static_cast<float>(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2.0 * x) -
                              0.01168 * std::cos(3.0 * x));
  }
  return 1.0f;
}

void SpectrumAnalyzer::Compute(std::span<const float> samples, std::span<float> bins, FFTWindow window) {
  const std::size_t size = bins.size() * 2;
  if (samples.size() < size || size < 2 || (size & (size - 1)) != 0) {
    std::fill(bins.begin(), bins.end(), 0.0f);
    return;
  }
  re.resize(size);
  im.resize(size);
  double windowSum = 0.0;
  for (std::size_t i = 0; i < size; ++i) {
    const float w = WindowWeight(window, static_cast<int>(i), static_cast<int>(size));
    windowSum += w;
    re[i] = samples[i] * w;
    im[i] = 0.0f;
  }
  // Iterative radix-2 FFT: bit-reversal order, then butterflies.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    // Adds one to j from the top bit downwards, so j is i with its bits reversed: for size 8 it
    // runs 4, 2, 6, 1.
    std::size_t bit = size >> 1;
    for (; (j & bit) != 0; bit >>= 1) {
      j ^= bit;
    }
    j ^= bit;
    // Each pair comes up twice, once from either side; swapping only when i is smaller keeps the
    // second visit from undoing the first.
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  for (std::size_t len = 2; len <= size; len <<= 1) {
    const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
    const float wr = static_cast<float>(std::cos(angle));
    const float wi = static_cast<float>(std::sin(angle));
    for (std::size_t start = 0; start < size; start += len) {
      float cr = 1.0f;
      float ci = 0.0f;
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::size_t a = start + k;
        const std::size_t b = a + len / 2;
        const float tr = re[b] * cr - im[b] * ci;
        const float ti = re[b] * ci + im[b] * cr;
        re[b] = re[a] - tr;
        im[b] = im[a] - ti;
        re[a] += tr;
        im[a] += ti;
        // Held in a temporary because the line for ci still needs the old cr.
        const float next = cr * wr - ci * wi;
        ci = cr * wi + ci * wr;
        cr = next;
      }
    }
  }
  // A full-scale sine centred on a bin reaches half the window's sum: 64 for a rectangular window
  // of 128 samples, and 64 * 2 / 128 gives 1.
  const float scale = windowSum > 0.0 ? static_cast<float>(2.0 / windowSum) : 0.0f;
  for (std::size_t k = 0; k < bins.size(); ++k) {
    bins[k] = std::sqrt(re[k] * re[k] + im[k] * im[k]) * scale;
  }
}

} // namespace engine
