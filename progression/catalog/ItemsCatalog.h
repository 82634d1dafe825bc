#pragma once

#include "progression/catalog/CatalogItem.h"
#include "progression/catalog/IInventoryItem.h"
#include "progression/common/DanceType.h"
#include "progression/common/ItemType.h"
#include "progression/drops/RandomResultTableListing.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::playfab {
struct CatalogItem;
}

namespace Marivel {

class ShardInventoryItem;

// Everything that can be owned, bought or rewarded, and the drop tables beside it: filled once at
// start-up, only ever appended to, read by every screen. Item ids are found ignoring case; id
// lists and table ids compare exactly. Main thread only.
class ItemsCatalog {
public:
  using ItemPtr = std::shared_ptr<IInventoryItem>;
  using TablePtr = std::shared_ptr<const RandomResultTableListing>;

  ItemsCatalog() = delete;

  static const std::vector<ItemPtr>& Catalog();
  static const std::vector<TablePtr>& RandomResultTables();

  // Logs "Initialize PlayFabCatalogItems " + the count, then makes the typed item of each entry's
  // class in order, appends it and logs its text. An entry whose class is no ItemType name is
  // logged and left out, so every item held is a readable typed item.
  static void SetItems(const std::vector<CatalogItem>& items);
  static void SetItems(const std::vector<platform::playfab::CatalogItem>& items);
  // Appends, then logs "[RandomResultTable]: " + every held table's text joined by one blank.
  static void AddRandomResultTable(const std::vector<RandomResultTableListing>& tables);

  // The first item whose id equals the given one ignoring case; nullptr when none.
  static ItemPtr GetItemById(std::string_view itemId);
  // The same as T; nullptr when none (or when it is not a T).
  template <typename T>
  static std::shared_ptr<T> GetItemById(std::string_view itemId) {
    return std::dynamic_pointer_cast<T>(GetItemById(itemId));
  }

  // Every item whose ItemClass is the given class, in catalog order.
  static std::vector<ItemPtr> GetAllItemsOfType(ItemType itemType);
  // Every item that is a T (derived classes included), in catalog order.
  template <typename T>
  static std::vector<std::shared_ptr<T>> GetAllItemsOfType() {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& item : Catalog()) {
      if (auto typed = std::dynamic_pointer_cast<T>(item)) {
        result.push_back(std::move(typed));
      }
    }
    return result;
  }
  // Every item of the given class, as T.
  template <typename T>
  static std::vector<std::shared_ptr<T>> GetAllItemsOfType(ItemType itemType) {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& item : GetAllItemsOfType(itemType)) {
      if (auto typed = std::dynamic_pointer_cast<T>(item)) {
        result.push_back(std::move(typed));
      }
    }
    return result;
  }
  // In catalog order, every item whose id occurs in the list (exact case), as T.
  template <typename T>
  static std::vector<std::shared_ptr<T>> GetItemsByIds(const std::vector<std::string>& itemsIds) {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& item : Catalog()) {
      if (ContainsExactly(itemsIds, item->Item().ItemId)) {
        if (auto typed = std::dynamic_pointer_cast<T>(item)) {
          result.push_back(std::move(typed));
        }
      }
    }
    return result;
  }

  // The first Shard whose record has the dance type; nullptr when none.
  static std::shared_ptr<ShardInventoryItem> GetShardForDanceType(DanceType danceType);

  // The tables whose id occurs in the list (exact), in arrival order; a new selection each call.
  static std::vector<TablePtr> GetRandomResultTables(const std::vector<std::string>& tableIds);
  // The first table with exactly that id; nullptr when none.
  static TablePtr GetRandomResultTable(std::string_view tableId);

  // The item class of an entry, if its text is an ItemType name.
  static std::optional<ItemType> ParseItemClass(const CatalogItem& entry);

private:
  static bool ContainsExactly(const std::vector<std::string>& ids, std::string_view id);
};

} // namespace Marivel
