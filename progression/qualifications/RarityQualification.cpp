/*
 * Builds the one-line text of a rarity from its steps; QualificationsManager::ToString joins these
 * texts in turn into that of the whole table.
 */
#include "progression/qualifications/RarityQualification.h"

#include "foundation/extensions/CollectionExtensions.h"

namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications {

std::string RarityQualification::ToString() const {
  return "Rarity: " + std::to_string(Rarity) +
         ", Qualifications: " + Common::Extensions::CollectionExtensions::ToStringWithSeparator(Qualifications, " ");
}

} // namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications
