/*
 * Places a row of lines once, then moves their ends with the spectrum on every update.
 * SetInitialPointsPositions asks the subclass for the number of lines and their starting places;
 * Update hands the shared spectrum to ApplySpectrum, which measures from the stored bases. Lines
 * have to be in the list before the starting places are set, because that step gives them their
 * two points.
 */
#include "hud/equalizers/BaseLineEqualizer.h"

#include "engine/core/Debug.h"
#include "hud/equalizers/AudioSpectrumSampler.h"

#include <algorithm>

namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers {

void BaseLineEqualizer::SetLines(std::vector<engine::LineRenderer*> lines) {
  linesInScenes.clear();
  for (engine::LineRenderer* line : lines) {
    linesInScenes.emplace_back(line);
  }
}

void BaseLineEqualizer::SetInitialPointsPositions() {
  int amount = PointsAmount();
  if (amount > AudioSpectrumSampler::SPECTRUM_SIZE) {
    // Each line reads its own band; there are no more bands than these.
    engine::Debug::LogWarning("BaseLineEqualizer: " + std::to_string(amount) + " lines, but the spectrum has " +
                                  std::to_string(AudioSpectrumSampler::SPECTRUM_SIZE) + " bands; the rest stay still",
                              this);
    amount = AudioSpectrumSampler::SPECTRUM_SIZE;
  }
  // Sized before the loop because a subclass may write its own base into this array while it is
  // asked for the points; entries it does not write stay zero. A negative amount becomes 0 instead
  // of a huge unsigned size.
  initialPointsPositions.assign(static_cast<std::size_t>(std::max(amount, 0)), engine::Vector3{});
  for (int i = 0; i < amount; ++i) {
    const auto points = GetPointsInitialPosition(i);
    if (i < static_cast<int>(linesInScenes.size())) {
      if (engine::LineRenderer* line = linesInScenes[static_cast<std::size_t>(i)].Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, points[0]);
        line->SetPosition(1, points[1]);
      }
    }
  }
  // Equal sizes let ApplySpectrum index both arrays with one bound.
  currentPointsPositions = initialPointsPositions;
}

void BaseLineEqualizer::Update() {
  const auto& spectrum = AudioSpectrumSampler::Samples();
  ApplySpectrum(spectrum.data(), static_cast<int>(spectrum.size()));
}

void BaseLineEqualizer::ApplySpectrum(const float* spectrum, int size) {
  const int count =
      std::min({static_cast<int>(currentPointsPositions.size()), size, static_cast<int>(linesInScenes.size())});
  for (int i = 0; i < count; ++i) {
    // With the default power of 20 and minimum of 0.5, a band of 0.25 gives length 5, while 0.01
    // gives 0.2 and is raised to 0.5.
    const float length = std::max(spectrum[i] * sizePower, minLength);
    engine::Vector3& current = currentPointsPositions[static_cast<std::size_t>(i)];
    // Starting again from the stored base keeps lengths from adding up frame after frame.
    current = initialPointsPositions[static_cast<std::size_t>(i)];
    current.y += length;
    engine::LineRenderer* line = linesInScenes[static_cast<std::size_t>(i)].Get();
    if (line == nullptr) {
      continue;
    }
    if (bidirectional) {
      // The ends mirror each other about y = 0: a current.y of 5 puts them at -2.5 and 2.5.
      const float half = current.y * 0.5f;
      line->SetPosition(0, {current.x, -half, current.z});
      line->SetPosition(1, {current.x, half, current.z});
    } else {
      line->SetPosition(1, current);
    }
  }
}

} // namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers
