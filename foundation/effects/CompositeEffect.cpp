/*
 * Forwards Play and Stop to the listed effects, skipping empty references without a log. Duration
 * reads 0 until Awake has measured the list.
 */
#include "foundation/effects/CompositeEffect.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Common::Effects {

void CompositeEffect::Awake() {
  if (effects.empty()) {
    engine::Debug::LogError("CompositeEffect on '" + gameObject()->GetName() +
                            "' has no effects; its duration stays 0");
    return;
  }
  float longest = 0.0f;
  bool any = false;
  for (const auto& effect : effects) {
    if (effect) {
      // The first live effect replaces the starting 0 and later ones can only raise it: 0.5, 2 and
      // 1 give 2.
      longest = any ? std::max(longest, effect->Duration()) : effect->Duration();
      any = true;
    }
  }
  duration = longest;
}

void CompositeEffect::Play() {
  for (const auto& effect : effects) {
    if (effect) {
      effect->Play();
    }
  }
}

void CompositeEffect::Stop() {
  for (const auto& effect : effects) {
    if (effect) {
      effect->Stop();
    }
  }
}

} // namespace Common::Effects
