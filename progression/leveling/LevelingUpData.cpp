/*
 * Appends the attribute value to the base row's text.
 */
#include "progression/leveling/LevelingUpData.h"

namespace Marivel {

std::string LevelingUpData::ToString() const {
  return BaseLevelingUpData::ToString() + " DanceAttributes: " + DanceAttributes.ToString();
}

} // namespace Marivel
