/*
 * Reduces the item instances of a purchase to one ordered list of ids and amounts. Instances are
 * scanned twice, first to find the bundles and then to count the rest, and the bundles' currencies
 * are added last through the same AddItem.
 */
#include "backend/economy/PlayFabHelper.h"

#include "backend/requests/CustomPlayFabLogger.h"
#include "progression/catalog/BundleInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"

#include <algorithm>
#include <memory>

namespace Marivel {

// A linear search instead of a map keeps first-added order. Adding 3 and later 1 for the same id
// leaves one entry of 4 in its original place.
void PlayFabHelper::AddItem(OrderedItemAmounts& map, const std::string& id, unsigned amount) {
  const auto found = std::find_if(map.begin(), map.end(), [&id](const auto& entry) { return entry.first == id; });
  if (found != map.end()) {
    found->second += amount;
  } else {
    map.emplace_back(id, amount);
  }
}

// An item without bundle data gives an empty list.
OrderedItemAmounts PlayFabHelper::MergeBundleContent(const BundleInventoryItem& bundleItem) {
  OrderedItemAmounts content;
  if (const auto& bundle = bundleItem.Item().Bundle) {
    for (const auto& [code, amount] : bundle->BundledVirtualCurrencies) {
      AddItem(content, code, amount);
    }
  }
  return content;
}

OrderedItemAmounts PlayFabHelper::MergeItemInstances(const std::vector<platform::playfab::ItemInstance>& items) {
  std::vector<std::shared_ptr<BundleInventoryItem>> bundles;
  std::vector<std::string> bundleIds;
  for (const auto& item : items) {
    if (item.ItemClass != "Bundle") {
      continue;
    }
    // Recorded before the catalog lookup, so an unknown bundle is still left out of the counted
    // items.
    bundleIds.push_back(item.ItemId);
    if (auto entry = ItemsCatalog::GetItemById<BundleInventoryItem>(item.ItemId)) {
      // Not deduplicated: two instances of one bundle add its currencies twice.
      bundles.push_back(std::move(entry));
    } else {
      CustomPlayFabLogger::LogWarning("Bundle " + item.ItemId +
                                      " is not in the items catalog; its currencies are not listed");
    }
  }
  OrderedItemAmounts merged;
  for (const auto& item : items) {
    const bool isBundle = std::find(bundleIds.begin(), bundleIds.end(), item.ItemId) != bundleIds.end();
    if (isBundle || item.ItemClass == "Lootbox") {
      continue;
    }
    // No value counts as 1. Zero or a negative count becomes 0, which avoids a huge unsigned
    // number but still lists the id.
    const int uses = item.UsesIncrementedBy.value_or(1);
    AddItem(merged, item.ItemId, uses > 0 ? static_cast<unsigned>(uses) : 0u);
  }
  for (const auto& bundle : bundles) {
    for (const auto& [code, amount] : MergeBundleContent(*bundle)) {
      AddItem(merged, code, amount);
    }
  }
  return merged;
}

} // namespace Marivel
