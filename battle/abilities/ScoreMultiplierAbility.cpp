/*
 * Computes the score factor and its duration and formats them. Rarity raises the gain per level
 * but leaves the duration alone.
 */
#include "battle/abilities/ScoreMultiplierAbility.h"

#include "engine/core/Debug.h"

namespace Marivel {

void ScoreMultiplierAbility::OnInit() {
  // Single precision on purpose: level 4, rarity 0 lands just below 1.8 and shows +79 %.
  multiplier = (static_cast<float>(rarity) * 0.05f + 0.2f) * static_cast<float>(level) + 1.0f;
  // Level 4 lasts 8 seconds at any rarity.
  duration = static_cast<float>(level + 4);
  engine::Debug::Log(ToString());
}

std::string ScoreMultiplierAbility::ToString() const {
  return Ability::ToString() + " ScoreMultiplier: " + FloatText(multiplier) + ", Duration: " + FloatText(duration);
}

std::string ScoreMultiplierAbility::InfoText() const {
  const float percent = (multiplier - 1.0f) * 100.0f;
  // The casts drop the fraction instead of rounding, so a bonus just under 80 prints as 79; the
  // description arguments are built from the uncast floats.
  return FormatInfo({static_cast<int>(percent), static_cast<int>(duration), level});
}

std::vector<Localization::FormatArgument> ScoreMultiplierAbility::GetDescriptionArguments() const {
  return {FloatArgument(multiplier), FloatArgument(duration)};
}

std::unique_ptr<ICharacterAbility> ScoreMultiplierAbility::Clone() const { return std::make_unique<ScoreMultiplierAbility>(*this); }

} // namespace Marivel
