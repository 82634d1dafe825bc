#pragma once

#include "battle/abilities/IAbilityHost.h"
#include "battle/abilities/TimedAbility.h"

#include <memory>

namespace Marivel {

// For `duration` seconds the dancer's dance HP does not change.
class HPShieldAbility final : public TimedAbility {
public:
  const char* KindName() const override { return "HPShieldAbility"; }
  std::unique_ptr<ICharacterAbility> Clone() const override { return std::make_unique<HPShieldAbility>(*this); }

protected:
  void SwitchRule(IAbilityHost& host, const std::string& playerId, bool active) const override {
    host.SetHPShield(playerId, active);
  }
};

} // namespace Marivel
