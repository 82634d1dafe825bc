/*
 * Works out the chance of each drop by weighting a table's own percentages with that table's share
 * of the total weight. Tables, total and result are cached in mutable members.
 */
#include "progression/catalog/LootboxInventoryItem.h"

#include "progression/catalog/ItemsCatalog.h"

namespace Marivel {

std::vector<ItemDropProbability> LootboxInventoryItem::GetItemsDropProbabilities() const {
  if (probabilities) {
    return *probabilities;
  }
  // The drop tables must be in the catalog before the first call, because even an empty selection
  // is kept.
  if (!tables) {
    const auto& bundle = Item().Bundle;
    tables = bundle ? ItemsCatalog::GetRandomResultTables(bundle->BundledResultTables)
                    : std::vector<std::shared_ptr<const RandomResultTableListing>>{};
  }
  if (!(totalWeight > 0.0f)) {
    totalWeight = 0.0f;
    for (const auto& table : *tables) {
      totalWeight += table->GetGeneralTableWeight();
    }
  }
  DropWeights chances;
  for (const auto& table : *tables) {
    const float weight = table->GetGeneralTableWeight();
    // With table weights 30 and 10, an item at 50 percent in the first contributes 30 / 40 * 50 =
    // 37.5.
    for (const auto& [item, percent] : table->GetDropProbabilitiesInPercentage()) {
      // Tables without weight cannot be rolled: their items show 0 rather than 0 / 0.
      chances.Add(item, totalWeight > 0.0f ? weight / totalWeight * percent : 0.0f);
    }
  }
  std::vector<ItemDropProbability> list;
  list.reserve(chances.Size());
  for (const auto& [item, chance] : chances) {
    list.emplace_back(item, chance);
  }
  probabilities = std::move(list);
  return *probabilities;
}

} // namespace Marivel
