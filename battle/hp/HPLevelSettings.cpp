/*
 * Searches and prints one level's damage entries, both in the order they were loaded.
 */
#include "battle/hp/HPLevelSettings.h"

namespace Marivel {

// An entry with damage 0 returns 0, not nullopt, so callers can tell "no damage" from "no rule".
std::optional<int> HPLevelSettings::DamageFor(EventRating rating) const {
  for (const auto& entry : MarkerDamages) {
    if (entry.Rating == rating) {
      return entry.Damage;
    }
  }
  return std::nullopt;
}

std::string HPLevelSettings::ToString() const {
  std::string damages;
  for (const auto& entry : MarkerDamages) {
    if (!damages.empty()) {
      damages += ' ';
    }
    damages += entry.ToString();
  }
  return "MaxDanceHP: " + std::to_string(MaxDanceHP) + ", MarkerDamages: " + damages;
}

} // namespace Marivel
