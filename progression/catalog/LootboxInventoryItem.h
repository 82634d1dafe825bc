#pragma once

#include "progression/catalog/BundleInventoryItem.h"
#include "progression/drops/DropWeights.h"
#include "progression/drops/ItemDropProbability.h"
#include "progression/drops/RandomResultTableListing.h"

#include <memory>
#include <optional>
#include <vector>

namespace Marivel {

// A loot box (Lootbox): a bundle whose drops come from the drop tables it names.
class LootboxInventoryItem : public BundleInventoryItem {
public:
  explicit LootboxInventoryItem(CatalogItem entry) : BundleInventoryItem(std::move(entry)) {}

  // One chance (percent) per possible item, computed on the first call over the catalog's
  // tables named by BundledResultTables (in arrival order) and kept; each call returns a new
  // array over the kept list. When every table has total weight 0, each item shows 0.
  std::vector<ItemDropProbability> GetItemsDropProbabilities() const;

protected:
  const char* ClassName() const override { return "LootboxInventoryItem"; }

private:
  mutable std::optional<std::vector<std::shared_ptr<const RandomResultTableListing>>> tables;
  mutable float totalWeight = 0.0f;
  mutable std::optional<std::vector<ItemDropProbability>> probabilities;
};

} // namespace Marivel
