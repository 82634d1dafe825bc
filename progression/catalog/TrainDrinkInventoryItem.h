#pragma once

#include "progression/catalog/ExperienceInventoryItem.h"

namespace Marivel {

// A training drink for dancers (TrainDrink); the other drinks derive from it.
class TrainDrinkInventoryItem : public ExperienceInventoryItem<ExperienceItemJson> {
public:
  explicit TrainDrinkInventoryItem(CatalogItem entry) : ExperienceInventoryItem<ExperienceItemJson>(std::move(entry)) {}

protected:
  const char* ClassName() const override { return "TrainDrinkInventoryItem"; }
};

} // namespace Marivel
