/*
 * Scales a staff member's attributes by level. The level is not clamped: 0 gives the initial
 * attributes alone.
 */
#include "progression/catalog/PersonnelInventoryItem.h"

namespace Marivel {

Social::DanceAttributes PersonnelInventoryItem::GetDanceAttributesForLevel(int level) const {
  const PersonnelItemJson* data = CustomData();
  if (data == nullptr) {
    return {};
  }
  return data->InitialDanceAttributes + data->DanceAttributesBonusPerLevel * static_cast<float>(level);
}

} // namespace Marivel
