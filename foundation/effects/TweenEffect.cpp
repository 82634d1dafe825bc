/*
 * Drives a shared tween, with Play and Stop guarded by Check and Duration falling back to 0
 * without a log.
 */
#include "foundation/effects/TweenEffect.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Common::Effects {

bool TweenEffect::Check(const char* operation) const {
  if (effect != nullptr) {
    return true;
  }
  engine::Debug::LogError(std::string("TweenEffect.") + operation + " on '" + gameObject()->GetName() +
                          "': 'effect' is not set");
  return false;
}

float TweenEffect::Duration() const { return effect != nullptr ? effect->Duration() : 0.0f; }

void TweenEffect::Play() {
  if (Check("Play")) {
    // Play after Stop begins again from the start, not from the paused point.
    effect->Restart();
  }
}

void TweenEffect::Stop() {
  if (Check("Stop")) {
    effect->Pause();
  }
}

} // namespace Common::Effects
