/*
 * Defines the shop and inventory records and generates their JSON converters by macro, with member
 * names as wire keys. Catalog entries describe the items, store entries list prices by ItemId, and
 * purchases and validated receipts come back as item instances, the same record the inventory
 * lists. Optional members are written as null when empty, and both null and a missing key read
 * back as empty. Other members take their default when the key is missing and throw on null.
 */
#pragma once

// Wire records of catalog, stores, purchases, inventory, currencies and receipts.

#include "platform/playfab/client/JsonOptional.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::playfab {

struct CatalogItemConsumableInfo {
  std::optional<int> UsageCount;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CatalogItemConsumableInfo, UsageCount)

struct CatalogItemBundleInfo {
  // A list, so an id may repeat and two equal entries stay two, whereas the currency map below
  // holds one amount per key.
  std::vector<std::string> BundledItems;
  std::map<std::string, int> BundledVirtualCurrencies;
  // Drop tables rolled once each on every grant (loot boxes).
  std::vector<std::string> BundledResultTables;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CatalogItemBundleInfo, BundledItems, BundledVirtualCurrencies,
                                                BundledResultTables)

struct CatalogItem {
  std::string ItemId;
  std::string ItemClass;
  std::string CatalogVersion;
  std::string DisplayName;
  std::string Description;
  // Amounts are unsigned and the reader does not check the range: -1 on the wire becomes
  // 4294967295.
  std::map<std::string, unsigned> VirtualCurrencyPrices;
  // Kept as raw text; reading the catalog does not parse it.
  std::string CustomData;
  std::optional<CatalogItemConsumableInfo> Consumable;
  std::optional<CatalogItemBundleInfo> Bundle;
  std::vector<std::string> Tags;
  bool IsStackable = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CatalogItem, ItemId, ItemClass, CatalogVersion, DisplayName,
                                                Description, VirtualCurrencyPrices, CustomData, Consumable, Bundle,
                                                Tags, IsStackable)

struct ItemInstance {
  std::string ItemId;
  std::string ItemInstanceId;
  std::string ItemClass;
  std::string CatalogVersion;
  std::string DisplayName;
  std::string PurchaseDate;
  // Empty means the answer gave no count, which differs from 0, so test the optional before using
  // the number.
  std::optional<int> RemainingUses;
  std::optional<int> UsesIncrementedBy;
  std::string UnitCurrency;
  unsigned UnitPrice = 0;
  std::string BundleParent;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemInstance, ItemId, ItemInstanceId, ItemClass, CatalogVersion,
                                                DisplayName, PurchaseDate, RemainingUses, UsesIncrementedBy,
                                                UnitCurrency, UnitPrice, BundleParent)

struct VirtualCurrencyRechargeTime {
  int SecondsToRecharge = 0;
  std::string RechargeTime; // UTC of the next unit, always in the future
  int RechargeMax = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VirtualCurrencyRechargeTime, SecondsToRecharge, RechargeTime,
                                                RechargeMax)

struct GetCatalogItemsRequest {
  std::string CatalogVersion;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetCatalogItemsRequest, CatalogVersion)

struct GetCatalogItemsResult {
  // The result has no version of its own; each item carries its CatalogVersion.
  std::vector<CatalogItem> Catalog;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetCatalogItemsResult, Catalog)

struct StoreItem {
  // Matches CatalogItem::ItemId. Name, description and bundle contents are not repeated here and
  // have to be looked up in the catalog.
  std::string ItemId;
  std::map<std::string, unsigned> VirtualCurrencyPrices;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreItem, ItemId, VirtualCurrencyPrices)

struct GetStoreItemsRequest {
  std::string CatalogVersion;
  std::string StoreId;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetStoreItemsRequest, CatalogVersion, StoreId)

struct GetStoreItemsResult {
  std::string CatalogVersion;
  std::string StoreId;
  std::vector<StoreItem> Store;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetStoreItemsResult, CatalogVersion, StoreId, Store)

struct PurchaseItemRequest {
  std::string CatalogVersion;
  std::string StoreId;
  std::string ItemId;
  std::string VirtualCurrency;
  // Signed, while catalog and store prices are unsigned, so only prices up to 2147483647 carry
  // over unchanged.
  int Price = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PurchaseItemRequest, CatalogVersion, StoreId, ItemId, VirtualCurrency,
                                                Price)

struct PurchaseItemResult {
  std::vector<ItemInstance> Items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PurchaseItemResult, Items)

struct GetUserInventoryRequest {
  bool Unused = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetUserInventoryRequest, Unused)

struct GetUserInventoryResult {
  std::vector<ItemInstance> Inventory;
  std::map<std::string, int> VirtualCurrency;
  // Nothing ties these keys to those of VirtualCurrency, so look one up with find; operator[]
  // would insert an entry with zero seconds and an empty time.
  std::map<std::string, VirtualCurrencyRechargeTime> VirtualCurrencyRechargeTimes;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetUserInventoryResult, Inventory, VirtualCurrency,
                                                VirtualCurrencyRechargeTimes)

struct ValidateGooglePlayPurchaseRequest {
  std::string CatalogVersion;
  std::string CurrencyCode;
  // Unset is sent as null and so stays apart from a price of 0.
  std::optional<unsigned> PurchasePrice;
  // A string, not nested JSON: Google Play signs the exact text, so parsing and dumping it again
  // could change key order or spacing and break the match with Signature.
  std::string ReceiptJson;
  std::string Signature;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ValidateGooglePlayPurchaseRequest, CatalogVersion, CurrencyCode,
                                                PurchasePrice, ReceiptJson, Signature)

struct PurchaseReceiptFulfillment {
  std::vector<ItemInstance> FulfilledItems;
  std::string RecordedTransactionCurrency;
  // Not optional: an answer without this key reads as 0, the same as a recorded price of zero.
  unsigned RecordedPriceAmount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PurchaseReceiptFulfillment, FulfilledItems, RecordedTransactionCurrency,
                                                RecordedPriceAmount)

struct ValidateGooglePlayPurchaseResult {
  std::vector<PurchaseReceiptFulfillment> Fulfillments;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ValidateGooglePlayPurchaseResult, Fulfillments)

} // namespace platform::playfab
