/*
 * Derives how long the upgrade to Perfect lasts and passes the duration to the log, info and
 * description texts.
 */
#include "battle/abilities/PerfectAbility.h"

#include "engine/core/Debug.h"

namespace Marivel {

// Level and rarity must be set before this runs; level 5 with rarity 3 gives 8 seconds.
void PerfectAbility::OnInit() {
  duration = static_cast<float>(level + rarity);
  engine::Debug::Log(ToString());
}

std::string PerfectAbility::ToString() const { return Ability::ToString() + " Duration: " + FloatText(duration); }

std::string PerfectAbility::InfoText() const { return FormatInfo({FloatArgument(duration), level}); }

std::vector<Localization::FormatArgument> PerfectAbility::GetDescriptionArguments() const { return {FloatArgument(duration)}; }

std::unique_ptr<ICharacterAbility> PerfectAbility::Clone() const { return std::make_unique<PerfectAbility>(*this); }

} // namespace Marivel
