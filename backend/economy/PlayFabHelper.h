#pragma once

#include "platform/playfab/client/EconomyModels.h"

#include <string>
#include <utility>
#include <vector>

namespace Marivel {

class BundleInventoryItem;

// Ids and amounts in the order their ids were first added.
using OrderedItemAmounts = std::vector<std::pair<std::string, unsigned>>;

class PlayFabHelper {
public:
  PlayFabHelper() = delete;

  // The ids and amounts a purchase granted: every instance but bundles, the bundles' own granted
  // items and loot boxes, each counted by its uses-incremented-by (1 when none); then the
  // currencies of each bundle's catalog entry. A bundle the catalog does not know is logged and
  // adds no currencies; its own granted items are still counted.
  static OrderedItemAmounts MergeItemInstances(const std::vector<platform::playfab::ItemInstance>& items);
  // The currencies a bundle grants (code to amount, as its catalog entry lists them).
  static OrderedItemAmounts MergeBundleContent(const BundleInventoryItem& bundleItem);
  static void AddItem(OrderedItemAmounts& map, const std::string& id, unsigned amount);
};

} // namespace Marivel
