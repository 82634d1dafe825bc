#include "battle/abilities/TimedAbility.h"

#include "engine/core/Debug.h"

namespace Marivel {

void TimedAbility::OnInit() {
  duration = static_cast<float>(level + rarity);
  engine::Debug::Log(ToString());
}

std::string TimedAbility::ToString() const { return Ability::ToString() + " Duration: " + FloatText(duration); }

std::string TimedAbility::InfoText() const { return FormatInfo({FloatArgument(duration), level}); }

std::vector<Localization::FormatArgument> TimedAbility::GetDescriptionArguments() const { return {FloatArgument(duration)}; }

} // namespace Marivel
