#pragma once

#include "battle/abilities/Ability.h"

namespace Marivel {

// For `duration` seconds the dancer's dance HP does not change.
class HPShieldAbility : public Ability {
public:
  HPShieldAbility() = default;

  float Duration() const { return duration; }

  std::string ToString() const override;
  std::string InfoText() const override;
  std::vector<Localization::FormatArgument> GetDescriptionArguments() const override;
  const char* KindName() const override { return "HPShieldAbility"; }
  std::unique_ptr<ICharacterAbility> Clone() const override;

protected:
  void OnInit() override;

private:
  float duration = 0.0f;
};

} // namespace Marivel
