#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Marivel::GUI::QTEMarkers::QTESlots {

// The particle effects at the sides of a Reflect target slot.
class SideParticlesHolder : public engine::Component {
public:
  void AddEffect(engine::ParticleSystem* effect) { effects.emplace_back(effect); }
  const std::vector<engine::Ref<engine::ParticleSystem>>& Effects() const { return effects; }

private:
  std::vector<engine::Ref<engine::ParticleSystem>> effects;
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots
