/*
 * Maps Play and Stop to the active state of a scene object, each guarded by Check, which logs and
 * refuses when the reference is not alive.
 */
#include "foundation/effects/SceneObjectEffect.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Common::Effects {

bool SceneObjectEffect::Check(const char* operation) const {
  if (effect.IsAlive()) {
    return true;
  }
  engine::Debug::LogError(std::string("SceneObjectEffect.") + operation + " on '" + gameObject()->GetName() +
                          "': 'effect' is not set");
  return false;
}

// With 0 here, a composite's length is set by its longer effects.
float SceneObjectEffect::Duration() const { return 0.0f; }

void SceneObjectEffect::Play() {
  if (Check("Play")) {
    effect->SetActive(true);
  }
}

void SceneObjectEffect::Stop() {
  if (Check("Stop")) {
    effect->SetActive(false);
  }
}

} // namespace Common::Effects
