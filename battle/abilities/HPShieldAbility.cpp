/*
 * Derives the shield's duration from level and rarity and feeds it to the log, info and
 * description texts.
 */
#include "battle/abilities/HPShieldAbility.h"

#include "engine/core/Debug.h"

namespace Marivel {

void HPShieldAbility::OnInit() {
  // Set before the log line, which prints it; level 3 with rarity 2 gives 5 seconds.
  duration = static_cast<float>(level + rarity);
  engine::Debug::Log(ToString());
}

std::string HPShieldAbility::ToString() const { return Ability::ToString() + " Duration: " + FloatText(duration); }

std::string HPShieldAbility::InfoText() const { return FormatInfo({FloatArgument(duration), level}); }

std::vector<Localization::FormatArgument> HPShieldAbility::GetDescriptionArguments() const { return {FloatArgument(duration)}; }

std::unique_ptr<ICharacterAbility> HPShieldAbility::Clone() const { return std::make_unique<HPShieldAbility>(*this); }

} // namespace Marivel
