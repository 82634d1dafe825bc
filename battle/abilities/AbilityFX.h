#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "foundation/pool/IPoolItem.h"

namespace Marivel {

// The particle effect of an ability, one pooled instance per activation on screen.
class AbilityFX : public engine::Component, public Common::Pool::IPoolItem {
public:
  // Pool set-up: nothing to prepare.
  void Init() override {}
  // Moves the effect to the world position and plays it with its children.
  void PlayEffect(const engine::Vector3& position);
  // The particle system's main duration in seconds; 0 without a particle system.
  float GetDuration() const;

  void SetEffect(engine::ParticleSystem* value) { effect = value; }
  engine::ParticleSystem* Effect() const { return effect.Get(); }

private:
  engine::Ref<engine::ParticleSystem> effect;
};

} // namespace Marivel
