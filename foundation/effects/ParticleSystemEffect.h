#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "foundation/effects/Effect.h"

namespace Common::Effects {

// Plays a particle system; Stop ends emission and lets living particles finish.
// An empty field is a template error: the operations log it and do nothing.
class ParticleSystemEffect final : public Effect {
public:
  float Duration() const override;
  void Play() override;
  void Stop() override;

  void SetEffect(engine::ParticleSystem* value) { effect = value; }

private:
  bool Check(const char* operation) const;

  engine::Ref<engine::ParticleSystem> effect{};
};

} // namespace Common::Effects
