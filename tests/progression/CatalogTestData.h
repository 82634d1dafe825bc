/*
 * Builds catalog items for tests, filling in empty custom data and a display name made from the
 * id.
 */
#pragma once

#include "progression/catalog/CatalogItem.h"
#include "progression/catalog/ItemsCatalog.h"

#include <string>
#include <vector>

namespace Marivel::Testing {

inline CatalogItem Entry(std::string id, std::string itemClass, std::string customData = "{}",
                         std::string displayName = "") {
  CatalogItem item;
  item.ItemId = std::move(id);
  item.ItemClass = std::move(itemClass);
  item.CustomData = std::move(customData);
  // Uses item.ItemId because id has already been moved from; "100" gives
  // "CATALOG_ITEM_100_DISPLAYNAME".
  item.DisplayName = displayName.empty() ? "CATALOG_ITEM_" + item.ItemId + "_DISPLAYNAME" : std::move(displayName);
  return item;
}

} // namespace Marivel::Testing
