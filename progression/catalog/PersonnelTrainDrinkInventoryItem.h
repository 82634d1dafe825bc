/*
 * Gives staff drinks their own type derived from the dancer drink, so a cast to
 * TrainDrinkInventoryItem matches them as well.
 */
#pragma once

#include "progression/catalog/TrainDrinkInventoryItem.h"

namespace Marivel {

// A drink that trains staff (PersonnelTrainDrink).
class PersonnelTrainDrinkInventoryItem : public TrainDrinkInventoryItem {
public:
  explicit PersonnelTrainDrinkInventoryItem(CatalogItem entry) : TrainDrinkInventoryItem(std::move(entry)) {}

protected:
  const char* ClassName() const override { return "PersonnelTrainDrinkInventoryItem"; }
};

} // namespace Marivel
