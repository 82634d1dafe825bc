#pragma once

#include "battle/abilities/IAbilityHost.h"
#include "battle/abilities/TimedAbility.h"

#include <memory>

namespace Marivel {

// For `duration` seconds misses and Bad hits count as Good.
class NotMissAbility final : public TimedAbility {
public:
  const char* KindName() const override { return "NotMissAbility"; }
  std::unique_ptr<ICharacterAbility> Clone() const override { return std::make_unique<NotMissAbility>(*this); }

protected:
  void SwitchRule(IAbilityHost& host, const std::string& playerId, bool active) const override {
    host.SetNotMiss(playerId, active);
  }
};

} // namespace Marivel
