#pragma once

#include "battle/abilities/Ability.h"
#include "battle/abilities/AbilityResetTimer.h"

namespace Marivel {

// The abilities that multiply one battle value by `multiplier` for `duration` seconds (score,
// combo). Each kind gives its own formulas and the name its log line shows.
class MultiplierAbility : public Ability {
public:
  float Multiplier() const { return multiplier; }
  float Duration() const { return duration; }

  std::string ToString() const override;
  // Shows the bonus in whole percent and the duration in whole seconds (both truncated).
  std::string InfoText() const override;
  std::vector<Localization::FormatArgument> GetDescriptionArguments() const override;
  // The value becomes `multiplier`, and 1 again after `duration` seconds of game time.
  void Use(IAbilityHost& host, const std::string& playerId) const override;
  bool IsResetPending() const { return resetTimer.IsPending(); }

protected:
  // Writes the kind's value for that player.
  virtual void SetValue(IAbilityHost& host, const std::string& playerId, float value) const = 0;

  void OnInit() override;
  // Sets multiplier and duration from level and rarity.
  virtual void ComputeValues() = 0;
  // "ScoreMultiplier", "ComboMultiplier".
  virtual const char* ValueName() const = 0;

  float multiplier = 1.0f;
  float duration = 0.0f;
  mutable AbilityResetTimer resetTimer;
};

} // namespace Marivel
