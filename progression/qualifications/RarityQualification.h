#pragma once

#include "progression/qualifications/Qualification.h"

#include <vector>

namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications {

// The qualification steps of one rarity.
struct RarityQualification {
  int Rarity = 0;
  std::vector<Qualification> Qualifications;

  // "Rarity: {0}, Qualifications: {1}" with the steps joined by one space.
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Rarity", &RarityQualification::Rarity),
                           Field("Qualifications", &RarityQualification::Qualifications));
  }
};

} // namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications
