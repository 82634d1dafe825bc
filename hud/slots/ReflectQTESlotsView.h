#pragma once

#include "engine/animation/ParticleSystem.h"
#include "hud/slots/QTESlotsView.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

// The Reflect row: one target slot across the field, its highlight, the side particle effects and
// the two field edges the markers bounce off (index 0 the left edge, 1 the right one).
class ReflectQTESlotsView : public QTESlotsView {
public:
  void SetEdges(engine::Transform* left, engine::Transform* right);

  // World x of the left edge for -1, the right edge for 1; 0 (logged) for anything else.
  float GetEdgePosition(int direction) const override;
  // The side effects keep their own alpha and take the colour's red, green and blue.
  void SetColor(engine::Color color) override;

  const std::vector<engine::Ref<engine::ParticleSystem>>& Effects() const { return effects; }

protected:
  void InitTargetSlots() override;

private:
  std::vector<engine::Ref<engine::Transform>> edges;
  std::vector<engine::Ref<engine::ParticleSystem>> effects;
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
