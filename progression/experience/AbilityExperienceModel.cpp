/*
 * Answers ability-level questions from rows copied out of ExperienceTable on first use. The
 * current and next requirement look up a row in that copy, while the level for an experience is
 * searched in the table itself.
 */
#include "progression/experience/AbilityExperienceModel.h"

#include "progression/leveling/ExperienceTable.h"
#include "progression/leveling/LevelLookup.h"

namespace Marivel {

const std::vector<BaseLevelingUpData>& AbilityExperienceModel::Rows() const {
  // Read again while the registry is still empty.
  if (cachedRows.empty()) {
    cachedRows = ExperienceTable::AbilityLevels();
  }
  return cachedRows;
}

std::vector<BaseLevelingUpData> AbilityExperienceModel::GetRecords() const { return Rows(); }

int AbilityExperienceModel::GetCurrentLevelExperience() const {
  const auto* row = LevelLookup::FindRow(Rows(), Level);
  return row != nullptr ? row->RequiredExperience : -1;
}

// Answers -1 when no row follows, as at the top level; callers must test for it before using the
// number.
int AbilityExperienceModel::GetNextLevelExperience() const {
  const auto* row = LevelLookup::FindRow(Rows(), Level + 1);
  return row != nullptr ? row->RequiredExperience : -1;
}

int AbilityExperienceModel::GetLevelByExperience(int experience) const {
  return LevelLookup::GetClosestLevelAtOrBelow(ExperienceTable::AbilityLevels(), experience, "AbilityExperienceModel");
}

} // namespace Marivel
