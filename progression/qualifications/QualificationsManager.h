#pragma once

#include "progression/qualifications/RarityQualification.h"

#include <string>
#include <vector>

namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications {

// The qualification table of the title file "CharactersQualifications": the step names by step
// number and the steps per rarity.
struct QualificationsManager {
  std::vector<std::string> QualificationNames;
  std::vector<RarityQualification> RarityQualifications;

  // The first entry of the rarity; nullptr when none.
  const RarityQualification* GetRarityQualifications(int rarity) const;
  // The step of the rarity with the id; else the step at position qualificationId of the last
  // rarity's list. A missing rarity goes straight to that fallback; a position past the list
  // answers its last step; nullptr only when there are no steps at all. Every fallback is
  // logged: the callers read MaxLevel of the answer, so it must never read out of range.
  const Qualification* GetQualification(int rarity, int qualificationId) const;
  bool HasQualificationWithIndex(int index0) const {
    return index0 >= 0 && static_cast<std::size_t>(index0) < QualificationNames.size();
  }

  // "RarityQualifications: " + the rarities' texts joined by one space.
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("QualificationNames", &QualificationsManager::QualificationNames),
                           Field("RarityQualifications", &QualificationsManager::RarityQualifications));
  }
};

} // namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications
