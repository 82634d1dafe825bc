/*
 * Finds qualification steps by rarity and id, using the last rarity's list when there is no match.
 * The pointers returned lead into RarityQualifications, so they hold only while that table is not
 * changed or destroyed.
 */
#include "progression/qualifications/QualificationsManager.h"

#include "engine/core/Debug.h"
#include "foundation/extensions/CollectionExtensions.h"

namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications {

const RarityQualification* QualificationsManager::GetRarityQualifications(int rarity) const {
  for (const auto& entry : RarityQualifications) {
    if (entry.Rarity == rarity) {
      return &entry;
    }
  }
  return nullptr;
}

const Qualification* QualificationsManager::GetQualification(int rarity, int qualificationId) const {
  if (const RarityQualification* own = GetRarityQualifications(rarity)) {
    // Within the rarity's own list the step is matched by its Id, whatever its position.
    for (const auto& step : own->Qualifications) {
      if (step.Id == qualificationId) {
        return &step;
      }
    }
  } else {
    engine::Debug::LogError("[QualificationsManager] No qualifications for rarity " + std::to_string(rarity));
  }
  // Both levels are tested first, since back() on an empty vector is undefined.
  if (RarityQualifications.empty() || RarityQualifications.back().Qualifications.empty()) {
    engine::Debug::LogError("[QualificationsManager] No qualification " + std::to_string(qualificationId) +
                            " for rarity " + std::to_string(rarity) + " and no steps to fall back on");
    return nullptr;
  }
  const auto& fallback = RarityQualifications.back().Qualifications;
  // From here the id is used as a position: 3 means the fourth step of the list.
  if (qualificationId >= 0 && static_cast<std::size_t>(qualificationId) < fallback.size()) {
    return &fallback[static_cast<std::size_t>(qualificationId)];
  }
  engine::Debug::LogError("[QualificationsManager] No qualification " + std::to_string(qualificationId) +
                          " for rarity " + std::to_string(rarity) + "; answering the nearest step");
  // With five steps, id 7 gives the fifth and -1 the first.
  return qualificationId < 0 ? &fallback.front() : &fallback.back();
}

std::string QualificationsManager::ToString() const {
  return "RarityQualifications: " +
         Common::Extensions::CollectionExtensions::ToStringWithSeparator(RarityQualifications, " ");
}

} // namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications
