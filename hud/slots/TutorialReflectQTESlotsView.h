#pragma once

#include "engine/animation/ParticleSystem.h"
#include "hud/slots/TutorialQTESlotsView.h"

namespace Marivel::GUI::QTEMarkers::QTESlots {

// The Reflect row of the event tutorial: its one target slot, the side effects and the two field
// edges are placed by hand (edge 0 the left one, 1 the right one).
class TutorialReflectQTESlotsView final : public TutorialQTESlotsView {
public:
  void SetEdges(engine::Transform* left, engine::Transform* right);
  void SetEffects(const std::vector<engine::ParticleSystem*>& value);

  // World x of the left edge for -1, the right edge for 1; 0 (logged) for anything else.
  float GetEdgePosition(int direction) const override;
  // The side effects keep their own alpha and take the colour's red, green and blue.
  void SetColor(engine::Color color) override;

private:
  std::vector<engine::Ref<engine::Transform>> edges;
  std::vector<engine::Ref<engine::ParticleSystem>> effects;
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
