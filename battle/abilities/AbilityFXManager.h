#pragma once

#include "battle/services/IBattleUIManager.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace Marivel {

// Plays ability effects from the HUD's pools at the markers' icons and gives each instance back
// when its particle system is done (a game-time timer, so a paused battle keeps it on screen).
class AbilityFXManager {
public:
  AbilityFXManager() = delete;

  // Takes an instance from the pool of that ability name; with no HUD, no pool or an empty pool
  // nothing is shown.
  static void ShowAbilityEffect(const std::string& abilityName, const engine::Vector3& position);
  // Instances still on screen (not yet given back).
  static int PlayingCount();
  // The battle is over: pending give-backs are cancelled (the HUD's pools go with the battle)
  // and the cached HUD is dropped. The battle's activator calls it when it goes.
  static void Clear();
};

} // namespace Marivel
