#pragma once

#include "hud/equalizers/BaseLineEqualizer.h"

namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers {

// Makes its lines from a template, spaced along the segment from the first point to the second.
class DynamicLineEqualizer : public BaseLineEqualizer {
public:
  int pointsAmount = 40;
  engine::Vector3 firstPointPosition;
  engine::Vector3 secondPointPosition;
  void SetLineTemplate(engine::LineRenderer* line) { lineTemplate = line; }

protected:
  void OnCreated() override;
  std::array<engine::Vector3, 2> GetPointsInitialPosition(int lineIndex) override;
  int PointsAmount() const override { return pointsAmount; }

private:
  void InstantiateLines();
  engine::Ref<engine::LineRenderer> lineTemplate;
};

} // namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers
