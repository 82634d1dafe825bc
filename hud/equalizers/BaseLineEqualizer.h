#pragma once

#include "engine/animation/LineRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers {

// A row of line segments, one per frequency band, whose lengths follow the spectrum that the
// audio-spectrum sampler keeps (line i reads band i), rewritten every frame without allocating.
class BaseLineEqualizer : public engine::Component {
public:
  bool bidirectional = false;
  float minLength = 0.5f;
  float sizePower = 20.0f;

  void SetLines(std::vector<engine::LineRenderer*> lines);
  const std::vector<engine::Ref<engine::LineRenderer>>& Lines() const { return linesInScenes; }
  // One frame's update from a spectrum; the real one reads the sampler's.
  void ApplySpectrum(const float* spectrum, int size);

protected:
  void Start() override { OnCreated(); }
  void Update() override;

  virtual void OnCreated() { SetInitialPointsPositions(); }
  virtual std::array<engine::Vector3, 2> GetPointsInitialPosition(int lineIndex) = 0;
  virtual int PointsAmount() const = 0;
  void SetInitialPointsPositions();

  std::vector<engine::Ref<engine::LineRenderer>> linesInScenes;
  std::vector<engine::Vector3> currentPointsPositions;
  std::vector<engine::Vector3> initialPointsPositions;
};

} // namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers
