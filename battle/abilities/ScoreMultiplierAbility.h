#pragma once

#include "battle/abilities/IAbilityHost.h"
#include "battle/abilities/MultiplierAbility.h"

#include <memory>

namespace Marivel {

// For `duration` seconds the final score is multiplied by `multiplier`.
class ScoreMultiplierAbility final : public MultiplierAbility {
public:
  const char* KindName() const override { return "ScoreMultiplierAbility"; }
  std::unique_ptr<ICharacterAbility> Clone() const override { return std::make_unique<ScoreMultiplierAbility>(*this); }

protected:
  void ComputeValues() override {
    // Single precision on purpose: level 4, rarity 0 lands just below 1.8 and shows +79 %.
    multiplier = (static_cast<float>(rarity) * 0.05f + 0.2f) * static_cast<float>(level) + 1.0f;
    duration = static_cast<float>(level + 4);
  }
  void SetValue(IAbilityHost& host, const std::string& playerId, float value) const override {
    host.SetFinalScoreMultiplier(playerId, value);
  }
  const char* ValueName() const override { return "ScoreMultiplier"; }
};

} // namespace Marivel
