/*
 * Supplies the combo-specific parts of MultiplierAbility: the base calls ComputeValues on
 * initialisation, and SetValue both to apply the factor and to put it back to 1.
 */
#pragma once

#include "battle/abilities/IAbilityHost.h"
#include "battle/abilities/MultiplierAbility.h"

#include <memory>

namespace Marivel {

// For `duration` seconds the combo grows `multiplier` times as fast.
class ComboMultiplierAbility final : public MultiplierAbility {
public:
  const char* KindName() const override { return "ComboMultiplierAbility"; }
  std::unique_ptr<ICharacterAbility> Clone() const override { return std::make_unique<ComboMultiplierAbility>(*this); }

protected:
  void ComputeValues() override {
    multiplier = 2.0f;
    // One level adds 0.2 seconds and one rarity step a full second, so level 5 with rarity 1 lasts
    // 6 seconds.
    duration = static_cast<float>(level) / 5.0f + static_cast<float>(rarity) + 4.0f;
  }
  void SetValue(IAbilityHost& host, const std::string& playerId, float value) const override {
    host.SetComboMultiplier(playerId, value);
  }
  const char* ValueName() const override { return "ComboMultiplier"; }
};

} // namespace Marivel
