#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::playfab {
struct CatalogItem;
}

namespace Marivel {

// What a bundle or loot box grants. Ids may repeat in BundledItems.
struct CatalogItemBundle {
  std::vector<std::string> BundledItems;
  std::map<std::string, std::uint32_t> BundledVirtualCurrencies;
  std::vector<std::string> BundledResultTables;
};

// One entry of the backend catalog as the game holds it.
struct CatalogItem {
  std::string ItemId;
  // One of the ItemType member names.
  std::string ItemClass;
  // Localization keys once the main menu has replaced them.
  std::string DisplayName;
  std::string Description;
  // The custom-data JSON text of the item.
  std::string CustomData;
  std::map<std::string, std::uint32_t> VirtualCurrencyPrices;
  std::optional<CatalogItemBundle> Bundle;

  // The entry from the backend client's record. Negative bundled amounts (the wire form is
  // signed) read as 0 with a warning.
  static CatalogItem FromBackend(const platform::playfab::CatalogItem& entry);
};

} // namespace Marivel
