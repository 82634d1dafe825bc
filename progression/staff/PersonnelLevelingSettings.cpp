/*
 * Looks up slot unlock levels and prints the settings.
 */
#include "progression/staff/PersonnelLevelingSettings.h"

#include "engine/core/Debug.h"

#include <limits>

namespace Marivel {

int PersonnelLevelingSettings::GetLevelToUnlockSlot(PersonnelType slot) const {
  const auto index = static_cast<std::size_t>(slot);
  // Both ends are tested before indexing; with 3 entries, slot value 3 already fails.
  if (static_cast<int>(slot) < 0 || index >= SlotsUnlockLevels.size()) {
    engine::Debug::LogError("[PersonnelLevelingSettings] No unlock level for the " + Common::EnumName(slot) +
                            " slot; it stays locked");
    // IsSlotUnlocked compares with >=, so the slot is closed to every player level below the
    // largest int.
    return std::numeric_limits<int>::max();
  }
  return SlotsUnlockLevels[index];
}

std::string PersonnelLevelingSettings::ToString() const {
  std::string text;
  for (const auto& level : RarityLevels) {
    text += " " + level.ToString() + " ";
  }
  text += " || ";
  for (const int level : SlotsUnlockLevels) {
    text += " " + std::to_string(level) + " ";
  }
  return text;
}

} // namespace Marivel
