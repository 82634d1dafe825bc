/*
 * Formats a level row as text, which LevelingUpData extends with its attributes and
 * ExperienceTable writes to the log.
 */
#include "progression/leveling/BaseLevelingUpData.h"

#include "foundation/extensions/CollectionExtensions.h"

namespace Marivel {

std::string BaseLevelingUpData::ToString() const {
  return "Id: " + std::to_string(Id) + ", RequiredExperience: " + std::to_string(RequiredExperience) +
         ", Prices: " + Common::Extensions::CollectionExtensions::ToStringWithSeparator(Prices, " ");
}

} // namespace Marivel
