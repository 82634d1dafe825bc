/*
 * Treats qualification steps as level rows: the step id becomes the level and the shards required
 * become the experience. Rows() converts the steps of the rarity once and sorts them, and the
 * lookups work on that copy. Rarity must therefore be set before the first read, since a later
 * change does not refill the rows.
 */
#include "progression/experience/CharacterQualificationExperienceModel.h"

#include "engine/core/Debug.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/leveling/ExperienceTable.h"
#include "progression/leveling/LevelLookup.h"

#include <algorithm>

namespace Marivel {

const std::vector<BaseLevelingUpData>& CharacterQualificationExperienceModel::Rows() const {
  if (!cached) {
    const auto* steps = ExperienceTable::QualificationsManager().GetRarityQualifications(Rarity);
    // The flag stays false here, so the steps are looked up again on the next call.
    if (steps == nullptr) {
      return cachedRows;
    }
    for (const auto& step : steps->Qualifications) {
      cachedRows.emplace_back(step.Id, step.ShardsRequired, std::vector<PlayFabPrice>{});
    }
    // GetLevelByExperience stops at the first row above the shards and falls back to the last one,
    // so it needs ascending ids, with requirements that rise along with them.
    std::stable_sort(cachedRows.begin(), cachedRows.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    cached = true;
  }
  return cachedRows;
}

std::vector<BaseLevelingUpData> CharacterQualificationExperienceModel::GetRecords() const { return Rows(); }

int CharacterQualificationExperienceModel::GetCurrentLevelExperience() const {
  const auto* row = LevelLookup::FindRow(Rows(), Level);
  return row != nullptr ? row->RequiredExperience : -1;
}

int CharacterQualificationExperienceModel::GetNextLevelExperience() const {
  const auto* row = LevelLookup::FindRow(Rows(), Level + 1);
  return row != nullptr ? row->RequiredExperience : -1;
}

std::string CharacterQualificationExperienceModel::GetDisplayName(int level) const {
  const auto& names = ExperienceTable::QualificationsManager().QualificationNames;
  // The level is a zero-based index into the names. An index out of range is replaced by the
  // highest step, which is checked again because the names may be fewer than the steps.
  if (level < 0 || static_cast<std::size_t>(level) >= names.size()) {
    level = GetMaxPossibleLevel();
  }
  if (level < 0 || static_cast<std::size_t>(level) >= names.size()) {
    engine::Debug::LogError("CharacterQualificationExperienceModel: no name for qualification " +
                            std::to_string(level));
    return std::to_string(level);
  }
  return Localization::LocalizationManager::GetLocalizedString(names[static_cast<std::size_t>(level)]);
}

int CharacterQualificationExperienceModel::GetLevelByExperience(int experience) const {
  const auto& rows = Rows();
  // With steps 0, 1 and 2 requiring 0, 10 and 30 shards, 10 gives step 1, 20 stops at step 2 and
  // gives 1, and 45 passes them all and gives 2.
  for (const auto& row : rows) {
    if (row.RequiredExperience == experience) {
      return row.Id;
    }
    if (row.RequiredExperience > experience) {
      return row.Id - 1;
    }
  }
  if (rows.empty()) {
    engine::Debug::LogError("CharacterQualificationExperienceModel: no qualification steps for rarity " +
                            std::to_string(Rarity));
    return 0;
  }
  return rows.back().Id;
}

} // namespace Marivel
