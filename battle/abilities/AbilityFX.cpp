/*
 * Moves a particle system into place before starting it; without one, nothing plays and the
 * duration is zero.
 */
#include "battle/abilities/AbilityFX.h"

#include "engine/core/Transform.h"

namespace Marivel {

void AbilityFX::PlayEffect(const engine::Vector3& position) {
  if (!effect) {
    return;
  }
  effect->transform()->SetPosition(position);
  effect->Play(engine::WithChildren::Yes);
}

float AbilityFX::GetDuration() const { return effect ? effect->Main().duration : 0.0f; }

} // namespace Marivel
