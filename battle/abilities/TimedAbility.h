#pragma once

#include "battle/abilities/Ability.h"
#include "battle/abilities/AbilityResetTimer.h"

namespace Marivel {

// The abilities that switch one rule on for `duration` = level + rarity seconds (not-miss,
// upgrade to Perfect, HP shield). The kinds differ only in the rule the battle switches on.
class TimedAbility : public Ability {
public:
  float Duration() const { return duration; }

  std::string ToString() const override;
  std::string InfoText() const override;
  std::vector<Localization::FormatArgument> GetDescriptionArguments() const override;
  // Rule on, then off again after `duration` seconds of game time.
  void Use(IAbilityHost& host, const std::string& playerId) const override;
  bool IsResetPending() const { return resetTimer.IsPending(); }

protected:
  void OnInit() override;
  // The kind's rule for that player.
  virtual void SwitchRule(IAbilityHost& host, const std::string& playerId, bool active) const = 0;

  mutable AbilityResetTimer resetTimer;

  float duration = 0.0f;
};

} // namespace Marivel
