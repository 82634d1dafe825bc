#pragma once

#include "battle/abilities/Ability.h"

namespace Marivel {

// The abilities that switch one rule on for `duration` = level + rarity seconds (not-miss,
// upgrade to Perfect, HP shield). The kinds differ only in the rule the battle switches on.
class TimedAbility : public Ability {
public:
  float Duration() const { return duration; }

  std::string ToString() const override;
  std::string InfoText() const override;
  std::vector<Localization::FormatArgument> GetDescriptionArguments() const override;

protected:
  void OnInit() override;

  float duration = 0.0f;
};

} // namespace Marivel
