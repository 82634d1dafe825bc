/*
 * Runs the shared life of a multiplier ability: the subclass computes the numbers, Use writes the
 * factor to the battle, and a timer writes 1 back.
 */
#include "battle/abilities/MultiplierAbility.h"

#include "battle/abilities/IAbilityHost.h"
#include "engine/core/Debug.h"

namespace Marivel {

void MultiplierAbility::OnInit() {
  // Must precede the log line, which prints both values.
  ComputeValues();
  engine::Debug::Log(ToString());
}

std::string MultiplierAbility::ToString() const {
  return Ability::ToString() + " " + ValueName() + ": " + FloatText(multiplier) + ", Duration: " + FloatText(duration);
}

std::string MultiplierAbility::InfoText() const {
  // Only the part above 1 is shown, so a factor of 1.5 reads as 50.
  const float percent = (multiplier - 1.0f) * 100.0f;
  return FormatInfo({static_cast<int>(percent), static_cast<int>(duration), level});
}

std::vector<Localization::FormatArgument> MultiplierAbility::GetDescriptionArguments() const {
  return {FloatArgument(multiplier), FloatArgument(duration)};
}

} // namespace Marivel

namespace Marivel {

void MultiplierAbility::Use(IAbilityHost& host, const std::string& playerId) const {
  SetValue(host, playerId, multiplier);
  IAbilityHost* battle = &host;
  // Capturing this is sound because destroying the ability destroys resetTimer, which cancels the
  // callback.
  resetTimer.Arm(host, duration, [this, battle, playerId] { SetValue(*battle, playerId, 1.0f); });
}

} // namespace Marivel
