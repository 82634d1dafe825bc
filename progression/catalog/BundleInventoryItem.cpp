/*
 * Turns the contents of a bundle into one line of text. Items are first counted per id, then named
 * through the catalog, and the currencies follow. An item without bundle data leaves the list of
 * parts empty.
 */
#include "progression/catalog/BundleInventoryItem.h"

#include "foundation/extensions/CollectionExtensions.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/common/ResourceType.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Marivel {

std::string BundleInventoryItem::GetContentAsString() const {
  std::vector<std::string> parts;
  const auto& bundle = Item().Bundle;
  if (bundle) {
    // A vector with a linear search keeps the order of first occurrence, where a std::map would
    // sort by id: the ids b, a, b give b with 2, then a with 1.
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& id : bundle->BundledItems) {
      auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == id; });
      if (found == counts.end()) {
        counts.emplace_back(id, 1);
      } else {
        ++found->second;
      }
    }
    for (const auto& [id, count] : counts) {
      const auto item = ItemsCatalog::GetItemById(id);
      if (!item) {
        engine::Debug::LogWarning("Bundle " + Item().ItemId + " holds the item " + id + " that the catalog lacks");
      }
      parts.push_back((item ? item->LocalizedDisplayName() : id) + " x" + std::to_string(count));
    }
    // The currencies sit in a std::map, so they are listed in the order of their codes.
    for (const auto& [code, amount] : bundle->BundledVirtualCurrencies) {
      const auto type = Common::ParseEnumName<ResourceType>(code);
      if (!type) {
        engine::Debug::LogWarning("Bundle " + Item().ItemId + " holds the unknown currency " + code);
      }
      parts.push_back((type ? Localization::LocalizationManager::GetLocalizedResourceName(*type) : code) + " x" +
                      std::to_string(amount));
    }
  }
  return Common::Extensions::CollectionExtensions::ToStringWithSeparator(parts, ", ");
}

} // namespace Marivel
