#pragma once

#include "progression/catalog/TrainDrinkInventoryItem.h"

namespace Marivel {

// A drink that trains a dancer's ability (AbilityTrainDrink).
class AbilityTrainDrinkInventoryItem : public TrainDrinkInventoryItem {
public:
  explicit AbilityTrainDrinkInventoryItem(CatalogItem entry) : TrainDrinkInventoryItem(std::move(entry)) {}

protected:
  const char* ClassName() const override { return "AbilityTrainDrinkInventoryItem"; }
};

} // namespace Marivel
