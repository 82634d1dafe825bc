/*
 * Reads a staff member's level rows from the personnel table by rarity, with nothing cached, so a
 * changed Rarity counts from the next call. Requirements, maximum and level search all go to
 * ExperienceTable.
 */
#include "progression/experience/PersonnelExperienceModel.h"

#include "progression/leveling/ExperienceTable.h"

namespace Marivel {

std::string PersonnelExperienceModel::ToString() const {
  return BaseExperienceModel::ToString() + ", Rarity: " + std::to_string(Rarity);
}

std::vector<BaseLevelingUpData> PersonnelExperienceModel::GetRecords() const {
  const auto* item = ExperienceTable::PersonnelLevelingTable().GetItem(Rarity);
  // An unknown rarity yields an empty list, not an error; GetRequiredExperienceForLevel then
  // answers -1.
  if (item == nullptr) {
    return {};
  }
  return {item->Levels.begin(), item->Levels.end()};
}

int PersonnelExperienceModel::GetCurrentLevelExperience() const {
  const auto* row = ExperienceTable::GetPersonnelLevelingUpData(Rarity, Level);
  return row != nullptr ? row->RequiredExperience : -1;
}

// Answers -1 when there is no row above the current level, so the result must be tested before it
// is used in a sum.
int PersonnelExperienceModel::GetNextLevelExperience() const {
  const auto* row = ExperienceTable::GetPersonnelLevelingUpData(Rarity, Level + 1);
  return row != nullptr ? row->RequiredExperience : -1;
}

int PersonnelExperienceModel::GetMaxPossibleLevel() const {
  return ExperienceTable::PersonnelLevelingTable().GetMaxPossibleLevel(Rarity);
}

int PersonnelExperienceModel::GetLevelByExperience(int experience) const {
  return ExperienceTable::PersonnelLevelingTable().GetLevelByExperience(experience, Rarity);
}

} // namespace Marivel
