/*
 * Converts a backend catalog record into the game's own entry. Ids, class and custom data are
 * copied as they are, display texts become localization keys made from the item id, and prices and
 * bundled currencies both pass through Amounts. The custom data stays raw text here; the typed
 * item parses it in its constructor.
 */
#include "progression/catalog/CatalogItem.h"

#include "engine/core/Debug.h"
#include "platform/playfab/client/EconomyModels.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

namespace Marivel {

namespace {

template <typename Map>
std::map<std::string, std::uint32_t> Amounts(const Map& source, const std::string& itemId) {
  std::map<std::string, std::uint32_t> amounts;
  for (const auto& [code, amount] : source) {
    // The sign test is compiled only for signed amounts. Without it a -1 would wrap to 4294967295
    // in the cast below.
    if constexpr (std::is_signed_v<std::decay_t<decltype(amount)>>) {
      if (amount < 0) {
        engine::Debug::LogWarning("Catalog item " + itemId + " has the negative amount " + std::to_string(amount) +
                                  " of " + code + "; read as 0");
        amounts[code] = 0;
        continue;
      }
    }
    amounts[code] = static_cast<std::uint32_t>(amount);
  }
  return amounts;
}

// Drop-table ids of a loot box, once the backend record carries them.
template <typename Bundle>
std::vector<std::string> ResultTables(const Bundle& bundle) {
  // The check depends on the template parameter, so a record type without this field still
  // compiles and yields an empty list; in a plain function the missing member would be a compile
  // error.
  if constexpr (requires { bundle.BundledResultTables; }) {
    return std::vector<std::string>(bundle.BundledResultTables.begin(), bundle.BundledResultTables.end());
  } else {
    return {};
  }
}

} // namespace

CatalogItem CatalogItem::FromBackend(const platform::playfab::CatalogItem& entry) {
  CatalogItem item;
  item.ItemId = entry.ItemId;
  item.ItemClass = entry.ItemClass;
  // The game shows the texts of its own localization: the backend's names are keyed by item id.
  std::string key = entry.ItemId;
  // The unsigned char parameter matters, because toupper is undefined for negative char values.
  // The id hat_01 ends up as CATALOG_ITEM_HAT_01_DISPLAYNAME.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  item.DisplayName = "CATALOG_ITEM_" + key + "_DISPLAYNAME";
  item.Description = "CATALOG_ITEM_" + key + "_DESCRIPTION";
  item.CustomData = entry.CustomData;
  item.VirtualCurrencyPrices = Amounts(entry.VirtualCurrencyPrices, entry.ItemId);
  // Without bundle data the optional stays empty, which is how readers tell a plain item from an
  // empty bundle.
  if (entry.Bundle) {
    CatalogItemBundle bundle;
    bundle.BundledItems = entry.Bundle->BundledItems;
    bundle.BundledVirtualCurrencies = Amounts(entry.Bundle->BundledVirtualCurrencies, entry.ItemId);
    bundle.BundledResultTables = ResultTables(*entry.Bundle);
    item.Bundle = std::move(bundle);
  }
  return item;
}

} // namespace Marivel
