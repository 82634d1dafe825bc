/*
 * Forwards the effect operations to a particle system, with Play and Stop going through Check
 * first.
 */
#include "foundation/effects/ParticleSystemEffect.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Common::Effects {

bool ParticleSystemEffect::Check(const char* operation) const {
  if (effect.IsAlive()) {
    return true;
  }
  engine::Debug::LogError(std::string("ParticleSystemEffect.") + operation + " on '" + gameObject()->GetName() +
                          "': 'effect' is not set");
  return false;
}

// Skips Check, so an empty field gives 0 without logging an error.
float ParticleSystemEffect::Duration() const { return effect ? effect->Main().duration : 0.0f; }

void ParticleSystemEffect::Play() {
  if (Check("Play")) {
    effect->Play();
  }
}

void ParticleSystemEffect::Stop() {
  if (Check("Stop")) {
    // Child particle systems stop emitting along with this one.
    effect->Stop(engine::WithChildren::Yes, engine::ParticleSystemStopBehavior::StopEmitting);
  }
}

} // namespace Common::Effects
