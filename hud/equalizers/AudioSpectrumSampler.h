#pragma once

#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/Component.h"

#include <array>

namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers {

// Keeps the spectrum of what the mixer plays: once a frame, 1024 magnitudes of the first output
// channel (Blackman–Harris window) in one shared array that the equalizers read. With a device
// open it reads the mix the device was sent; headless it mixes the sounding sources itself
// (which moves no playhead). Allocates nothing per frame.
class AudioSpectrumSampler : public engine::Component {
public:
  static constexpr int SPECTRUM_SIZE = 1024;
  using Spectrum = std::array<float, SPECTRUM_SIZE>;

  // The shared array: zeros while nothing sounds or before any sampler ran.
  static const Spectrum& Samples();
  // Refreshes the shared array from the mixer's output now.
  void Sample();

protected:
  void Update() override { Sample(); }

private:
  static Spectrum& Shared();

  engine::SpectrumAnalyzer analyzer;
  std::array<float, SPECTRUM_SIZE * 2> output{};
  std::array<float, SPECTRUM_SIZE * 2 * 2> mixBuffer{};
  long long lastFrame = -1;
};

} // namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers
