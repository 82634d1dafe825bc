/*
 * Keeps the typed items and drop tables in one function-local state that all the static methods
 * share. Backend entries are converted first, then each one's class text picks the concrete item
 * type to build and append. Lookups are linear scans over that state and hand out shared pointers,
 * so an item or table already fetched outlives a reset. They find nothing until SetItems and
 * AddRandomResultTable have run, and appending while iterating over Catalog() or
 * RandomResultTables() would invalidate the iterators.
 */
#include "progression/catalog/ItemsCatalog.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/extensions/StringExtensions.h"
#include "platform/playfab/client/EconomyModels.h"
#include "progression/catalog/AbilityTrainDrinkInventoryItem.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/catalog/BundleInventoryItem.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/EquipmentInventoryItem.h"
#include "progression/catalog/LootboxInventoryItem.h"
#include "progression/catalog/PersonnelInventoryItem.h"
#include "progression/catalog/PersonnelTrainDrinkInventoryItem.h"
#include "progression/catalog/ShardInventoryItem.h"
#include "progression/catalog/TrainDrinkInventoryItem.h"

#include <algorithm>

namespace Marivel {

namespace {

struct CatalogState {
  std::vector<ItemsCatalog::ItemPtr> items;
  std::vector<ItemsCatalog::TablePtr> tables;
};

// Creates the state on first use and registers its reset once, through the static flag. The reset
// assigns an empty state to the same object, so references from Catalog() stay valid but see an
// empty list.
CatalogState& State() {
  static CatalogState state;
  static const bool registered = engine::StaticResets::Register("ItemsCatalog", [] { State() = CatalogState{}; });
  (void)registered;
  return state;
}

// Maps each item class to its concrete type. A new ItemType needs a case here, otherwise its
// entries get nullptr and SetItems drops them.
ItemsCatalog::ItemPtr MakeItem(ItemType type, const CatalogItem& entry) {
  switch (type) {
  case ItemType::TrainDrink: return std::make_shared<TrainDrinkInventoryItem>(entry);
  case ItemType::AbilityTrainDrink: return std::make_shared<AbilityTrainDrinkInventoryItem>(entry);
  case ItemType::PersonnelTrainDrink: return std::make_shared<PersonnelTrainDrinkInventoryItem>(entry);
  case ItemType::Shard: return std::make_shared<ShardInventoryItem>(entry);
  case ItemType::Equipment: return std::make_shared<EquipmentInventoryItem>(entry);
  case ItemType::Buff: return std::make_shared<BuffInventoryItem>(entry);
  case ItemType::Character: return std::make_shared<CharacterInventoryItem>(entry);
  case ItemType::Bundle: return std::make_shared<BundleInventoryItem>(entry);
  case ItemType::Lootbox: return std::make_shared<LootboxInventoryItem>(entry);
  case ItemType::Personnel: return std::make_shared<PersonnelInventoryItem>(entry);
  }
  return nullptr;
}

} // namespace

const std::vector<ItemsCatalog::ItemPtr>& ItemsCatalog::Catalog() { return State().items; }

const std::vector<ItemsCatalog::TablePtr>& ItemsCatalog::RandomResultTables() { return State().tables; }

std::optional<ItemType> ItemsCatalog::ParseItemClass(const CatalogItem& entry) {
  return Common::ParseEnumName<ItemType>(entry.ItemClass);
}

// Appends without checking for ids already held, so passing the same entries twice stores them
// twice; GetItemById then keeps returning the earlier one.
void ItemsCatalog::SetItems(const std::vector<CatalogItem>& items) {
  engine::Debug::Log("Initialize PlayFabCatalogItems " + std::to_string(items.size()));
  for (const auto& entry : items) {
    const auto type = ParseItemClass(entry);
    ItemPtr item = type ? MakeItem(*type, entry) : nullptr;
    // Catches both a class text that does not parse and a type MakeItem has no case for. Skipping
    // just this entry lets the rest of the list load.
    if (!item) {
      engine::Debug::LogError("Catalog item " + entry.ItemId + " has the unknown item class '" + entry.ItemClass +
                              "' and is left out of the catalog");
      continue;
    }
    State().items.push_back(item);
    engine::Debug::Log(item->ToString());
  }
}

// Converts the whole list before handing it on, so both overloads share the same filtering and
// logging.
void ItemsCatalog::SetItems(const std::vector<platform::playfab::CatalogItem>& items) {
  std::vector<CatalogItem> entries;
  entries.reserve(items.size());
  for (const auto& entry : items) {
    entries.push_back(CatalogItem::FromBackend(entry));
  }
  SetItems(entries);
}

void ItemsCatalog::AddRandomResultTable(const std::vector<RandomResultTableListing>& tables) {
  auto& held = State().tables;
  for (const auto& table : tables) {
    // Each table is copied into its own const object, so the caller's list may go away afterwards.
    held.push_back(std::make_shared<const RandomResultTableListing>(table));
  }
  std::string text = "[RandomResultTable]: ";
  // Walks all held tables, not just the new ones: adding 3 to 2 already held logs 5 texts.
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (i > 0) {
      text += " ";
    }
    text += held[i]->ToString();
  }
  engine::Debug::Log(text);
}

ItemsCatalog::ItemPtr ItemsCatalog::GetItemById(std::string_view itemId) {
  for (const auto& item : Catalog()) {
    if (StringExtensions::EqualsIgnoreCase(item->Item().ItemId, itemId)) {
      return item;
    }
  }
  return nullptr;
}

std::vector<ItemsCatalog::ItemPtr> ItemsCatalog::GetAllItemsOfType(ItemType itemType) {
  std::vector<ItemPtr> result;
  for (const auto& item : Catalog()) {
    // The class text is parsed again on each call; an entry without a valid class gives an empty
    // optional, which equals no item type.
    if (ParseItemClass(item->Item()) == itemType) {
      result.push_back(item);
    }
  }
  return result;
}

std::shared_ptr<ShardInventoryItem> ItemsCatalog::GetShardForDanceType(DanceType danceType) {
  for (const auto& shard : GetAllItemsOfType<ShardInventoryItem>(ItemType::Shard)) {
    // A shard whose custom data could not be read has no record and is passed over, so a later
    // readable one can still match.
    if (const ShardItemJson* data = shard->CustomData(); data != nullptr && data->DanceType == danceType) {
      return shard;
    }
  }
  return nullptr;
}

// Looping over the held tables rather than the ids means a repeated id does not repeat a table, an
// unknown id is silently ignored, and tables sharing an id are all returned.
std::vector<ItemsCatalog::TablePtr> ItemsCatalog::GetRandomResultTables(const std::vector<std::string>& tableIds) {
  std::vector<TablePtr> result;
  for (const auto& table : RandomResultTables()) {
    if (ContainsExactly(tableIds, table->TableId)) {
      result.push_back(table);
    }
  }
  return result;
}

ItemsCatalog::TablePtr ItemsCatalog::GetRandomResultTable(std::string_view tableId) {
  for (const auto& table : RandomResultTables()) {
    if (table->TableId == tableId) {
      return table;
    }
  }
  return nullptr;
}

bool ItemsCatalog::ContainsExactly(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace Marivel
