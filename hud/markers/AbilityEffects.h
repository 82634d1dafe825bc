#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace Marivel::GUI::QTEMarkers {

// Plays a dancer ability's effect on a marker: an instance from the battle HUD's pool of that
// ability, at the world position, put back once its particles have had their time. Nothing
// happens without a battle HUD or a pool for the name.
class AbilityEffects {
public:
  AbilityEffects() = delete;
  // Seconds an instance stays out when it carries no particle system.
  static constexpr float DEFAULT_EFFECT_TIME = 1.5f;

  static void Show(const std::string& abilityName, engine::Vector3 position);
};

} // namespace Marivel::GUI::QTEMarkers
