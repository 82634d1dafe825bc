#pragma once

#include "progression/catalog/BaseInventoryItem.h"
#include "progression/catalog/ExperienceItemJson.h"

namespace Marivel {

// Items whose record gives experience per unit (drinks and shards).
template <typename T>
class ExperienceInventoryItem : public BaseInventoryItem<T> {
public:
  explicit ExperienceInventoryItem(CatalogItem entry) : BaseInventoryItem<T>(std::move(entry)) {}
};

} // namespace Marivel
