#pragma once

#include "hud/equalizers/BaseLineEqualizer.h"

namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers {

// Drives lines placed in the scene by hand; their moving end is relative to their own origin.
class StaticLineEqualizer : public BaseLineEqualizer {
protected:
  std::array<engine::Vector3, 2> GetPointsInitialPosition(int lineIndex) override {
    engine::LineRenderer* line = linesInScenes[static_cast<std::size_t>(lineIndex)].Get();
    const engine::Vector3 p = line != nullptr && line->PositionCount() > 0 ? line->GetPosition(0) : engine::Vector3{};
    return {p, p};
  }
  int PointsAmount() const override { return static_cast<int>(linesInScenes.size()); }
};

} // namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers
