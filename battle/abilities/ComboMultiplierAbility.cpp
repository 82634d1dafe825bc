/*
 * Gives the combo multiplier's numbers and texts: the factor is fixed at 2, and level and rarity
 * only lengthen the effect.
 */
#include "battle/abilities/ComboMultiplierAbility.h"

#include "engine/core/Debug.h"

namespace Marivel {

void ComboMultiplierAbility::OnInit() {
  multiplier = 2.0f;
  // Dividing as float keeps the fifths: level 7 with rarity 2 gives 1.4 + 2 + 4 = 7.4 seconds,
  // which InfoText shows as 7.
  duration = static_cast<float>(level) / 5.0f + static_cast<float>(rarity) + 4.0f;
  engine::Debug::Log(ToString());
}

std::string ComboMultiplierAbility::ToString() const {
  return Ability::ToString() + " ComboMultiplier: " + FloatText(multiplier) + ", Duration: " + FloatText(duration);
}

std::string ComboMultiplierAbility::InfoText() const {
  const float percent = (multiplier - 1.0f) * 100.0f;
  return FormatInfo({static_cast<int>(percent), static_cast<int>(duration), level});
}

std::vector<Localization::FormatArgument> ComboMultiplierAbility::GetDescriptionArguments() const {
  return {FloatArgument(multiplier), FloatArgument(duration)};
}

std::unique_ptr<ICharacterAbility> ComboMultiplierAbility::Clone() const { return std::make_unique<ComboMultiplierAbility>(*this); }

} // namespace Marivel
