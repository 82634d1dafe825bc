#include "battle/abilities/TimedAbility.h"

#include "battle/abilities/IAbilityHost.h"
#include "engine/core/Debug.h"

namespace Marivel {

void TimedAbility::OnInit() {
  duration = static_cast<float>(level + rarity);
  engine::Debug::Log(ToString());
}

std::string TimedAbility::ToString() const { return Ability::ToString() + " Duration: " + FloatText(duration); }

std::string TimedAbility::InfoText() const { return FormatInfo({FloatArgument(duration), level}); }

std::vector<Localization::FormatArgument> TimedAbility::GetDescriptionArguments() const {
  return {FloatArgument(duration)};
}

} // namespace Marivel

namespace Marivel {

void TimedAbility::Use(IAbilityHost& host, const std::string& playerId) const {
  SwitchRule(host, playerId, true);
  // The switch-off reaches the battle that switched the rule on, and only while it lasts.
  IAbilityHost* battle = &host;
  resetTimer.Arm(host, duration, [this, battle, playerId] { SwitchRule(*battle, playerId, false); });
}

} // namespace Marivel
