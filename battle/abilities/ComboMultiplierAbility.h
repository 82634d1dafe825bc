#pragma once

#include "battle/abilities/Ability.h"

namespace Marivel {

// For `duration` seconds the combo grows `multiplier` times as fast.
class ComboMultiplierAbility : public Ability {
public:
  ComboMultiplierAbility() = default;

  float Multiplier() const { return multiplier; }
  float Duration() const { return duration; }

  std::string ToString() const override;
  // Shows the bonus in whole percent and the duration in whole seconds (both truncated).
  std::string InfoText() const override;
  std::vector<Localization::FormatArgument> GetDescriptionArguments() const override;
  const char* KindName() const override { return "ComboMultiplierAbility"; }
  std::unique_ptr<ICharacterAbility> Clone() const override;

protected:
  void OnInit() override;

private:
  float multiplier = 1.0f;
  float duration = 0.0f;
};

} // namespace Marivel
