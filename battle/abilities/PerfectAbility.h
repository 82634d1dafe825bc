#pragma once

#include "battle/abilities/IAbilityHost.h"
#include "battle/abilities/TimedAbility.h"

#include <memory>

namespace Marivel {

// For `duration` seconds Good and Great hits count as Perfect.
class PerfectAbility final : public TimedAbility {
public:
  const char* KindName() const override { return "PerfectAbility"; }
  std::unique_ptr<ICharacterAbility> Clone() const override { return std::make_unique<PerfectAbility>(*this); }

protected:
  void SwitchRule(IAbilityHost& host, const std::string& playerId, bool active) const override {
    host.SetUpgradeToPerfect(playerId, active);
  }
};

} // namespace Marivel
