/*
 * Builds the staff record's text, writing both enums by member name and letting each attribute set
 * format itself.
 */
#include "progression/catalog/PersonnelItemJson.h"

namespace Marivel {

std::string PersonnelItemJson::ToString() const {
  return "Rarity: " + std::to_string(Rarity) + ", QTEType: " + Common::EnumName(QTEType) +
         ", PersonnelType: " + Common::EnumName(PersonnelType) +
         ", InitialDanceAttributes: " + InitialDanceAttributes.ToString() +
         ", DanceAttributesBonusPerLevel: " + DanceAttributesBonusPerLevel.ToString();
}

} // namespace Marivel
