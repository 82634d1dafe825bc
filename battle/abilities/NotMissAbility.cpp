/*
 * Derives how long the not-miss rule lasts from level and rarity, and reports that duration in the
 * texts.
 */
#include "battle/abilities/NotMissAbility.h"

#include "engine/core/Debug.h"

namespace Marivel {

void NotMissAbility::OnInit() {
  // Level and rarity weigh the same: level 4 with rarity 1 and level 3 with rarity 2 both give 5
  // seconds.
  duration = static_cast<float>(level + rarity);
  engine::Debug::Log(ToString());
}

std::string NotMissAbility::ToString() const { return Ability::ToString() + " Duration: " + FloatText(duration); }

std::string NotMissAbility::InfoText() const { return FormatInfo({FloatArgument(duration), level}); }

std::vector<Localization::FormatArgument> NotMissAbility::GetDescriptionArguments() const { return {FloatArgument(duration)}; }

std::unique_ptr<ICharacterAbility> NotMissAbility::Clone() const { return std::make_unique<NotMissAbility>(*this); }

} // namespace Marivel
