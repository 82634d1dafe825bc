/*
 * Reads a dancer's level rows by rarity, straight from ExperienceTable on each call, so a changed
 * Rarity or table takes effect at once. The qualification matters in one place, the maximum level,
 * which comes from the qualification step and not from the last row.
 */
#include "progression/experience/CharacterExperienceModel.h"

#include "engine/core/Debug.h"
#include "progression/leveling/ExperienceTable.h"

namespace Marivel {

std::string CharacterExperienceModel::ToString() const {
  return BaseExperienceModel::ToString() + ", Rarity: " + std::to_string(Rarity);
}

std::vector<BaseLevelingUpData> CharacterExperienceModel::GetRecords() const {
  const auto* item = ExperienceTable::CharacterLevelingTable().GetItem(Rarity);
  // A rarity without an entry gives no rows, which the base methods treat as a missing level.
  if (item == nullptr) {
    return {};
  }
  return {item->Levels.begin(), item->Levels.end()};
}

int CharacterExperienceModel::GetCurrentLevelExperience() const {
  const auto* row = ExperienceTable::CharacterLevelingTable().GetLevelingUpDataForLevel(Level, Rarity);
  return row != nullptr ? row->RequiredExperience : -1;
}

// Answers -1 when the rarity has no row for the next level; the qualification cap is not
// considered here.
int CharacterExperienceModel::GetNextLevelExperience() const {
  const auto* row = ExperienceTable::CharacterLevelingTable().GetLevelingUpDataForLevel(Level + 1, Rarity);
  return row != nullptr ? row->RequiredExperience : -1;
}

int CharacterExperienceModel::GetMaxPossibleLevel() const {
  const auto* step = ExperienceTable::QualificationsManager().GetQualification(Rarity, Qualification);
  if (step == nullptr) {
    engine::Debug::LogError("CharacterExperienceModel: no qualification steps; answering the current level " +
                            std::to_string(Level));
    return Level;
  }
  return step->MaxLevel;
}

// Depends on experience and rarity alone; the cap has to be taken from GetMaxPossibleLevel.
int CharacterExperienceModel::GetLevelByExperience(int experience) const {
  return ExperienceTable::CharacterLevelingTable().GetLevelByExperience(experience, Rarity);
}

} // namespace Marivel
