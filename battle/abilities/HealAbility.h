#pragma once

#include "battle/abilities/Ability.h"

namespace Marivel {

// Restores `hpAmount` dance HP at once.
class HealAbility : public Ability {
public:
  HealAbility() = default;

  int HpAmount() const { return hpAmount; }

  std::string ToString() const override;
  std::string InfoText() const override;
  std::vector<Localization::FormatArgument> GetDescriptionArguments() const override;
  // Heals the player's dance HP by `hpAmount` at once and refreshes the HP bar.
  void Use(IAbilityHost& host, const std::string& playerId) const override;
  const char* KindName() const override { return "HealAbility"; }
  std::unique_ptr<ICharacterAbility> Clone() const override;

protected:
  void OnInit() override;

private:
  int hpAmount = 0;
};

} // namespace Marivel
