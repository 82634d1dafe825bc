#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "platform/rx/CompositeDisposable.h"

#include <string>

namespace Marivel {

class DanceHPManager;

// The battle an ability acts on. The battle manager implements it and hands itself to the
// abilities it activates, so an ability never looks a battle up and never outlives the one it
// was used in: its reset timer goes into BattleTimers() and ends with the battle.
class IAbilityHost {
public:
  virtual ~IAbilityHost() = default;

  // Each writes the matching flag or multiplier of that player's dancer model; an unknown player
  // is logged and ignored.
  virtual void SetNotMiss(const std::string& playerId, bool active) = 0;
  virtual void SetUpgradeToPerfect(const std::string& playerId, bool active) = 0;
  virtual void SetHPShield(const std::string& playerId, bool active) = 0;
  virtual void SetFinalScoreMultiplier(const std::string& playerId, float multiplier) = 0;
  virtual void SetComboMultiplier(const std::string& playerId, float multiplier) = 0;

  // The player's statistics in this battle, for the heal; null when the player is not in it.
  virtual BattleStatsInfo* UseHeal(const std::string& playerId) = 0;
  // The battle's dance-HP manager; null when the battle has none.
  virtual DanceHPManager* HPManager() = 0;

  // The battle's own timer set, disposed with the battle.
  virtual platform::rx::CompositeDisposable& BattleTimers() = 0;
};

} // namespace Marivel
