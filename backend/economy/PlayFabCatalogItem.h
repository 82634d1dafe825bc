/*
 * Describes one catalog entry as plain data plus a compile-time table that pairs each JSON key
 * with the member holding its value. The two nested records carry tables of their own, so prices
 * and usage limits become nested objects inside the entry. Nothing here checks or converts values;
 * members left untouched keep the defaults given below.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// One entry of a backend catalog file, as the wardrobe table's export writes it.
struct PlayFabCatalogItem {
  // Prices keyed by currency code. Both codes are listed in Fields, so a price of zero is still an
  // int member with a value, not an absent one.
  struct VirtualCurrencyPricesRecord {
    int SC = 0;
    int HC = 0;
    static constexpr auto Fields() {
      using Common::Serialization::Field;
      return std::make_tuple(Field("SC", &VirtualCurrencyPricesRecord::SC),
                             Field("HC", &VirtualCurrencyPricesRecord::HC));
    }
  };
  // Usage limits are held as text, not numbers, so whoever fills them must format the values
  // first.
  struct ConsumableRecord {
    std::string UsageCount;
    std::string UsagePeriod;
    std::string UsagePeriodGroup;
    static constexpr auto Fields() {
      using Common::Serialization::Field;
      return std::make_tuple(Field("UsageCount", &ConsumableRecord::UsageCount),
                             Field("UsagePeriod", &ConsumableRecord::UsagePeriod),
                             Field("UsagePeriodGroup", &ConsumableRecord::UsagePeriodGroup));
    }
  };

  // An int here, while store and purchase code handles item ids as strings.
  int ItemId = 0;
  std::string ItemClass;
  // Has no default of its own, unlike the catalog's field of the same name, which starts as
  // "Items".
  std::string CatalogVersion;
  std::string DisplayName;
  std::string Description;
  VirtualCurrencyPricesRecord VirtualCurrencyPrices;
  std::string RealCurrencyPrices;
  std::vector<std::string> Tags;
  std::string CustomData;
  ConsumableRecord Consumable;
  std::string Container;
  std::string Bundle;
  bool CanBecomeCharacter = false;
  bool IsStackable = false;
  bool IsTradable = false;
  std::string ItemImageUrl;
  bool IsLimitedEdition = false;
  int InitialLimitedEditionCount = 0;
  std::string ActivatedMembership;

  // A new member has to be added to this tuple as well, or code that walks Fields will not see it.
  // The key strings are the external names, so renaming a member is harmless as long as its key
  // stays the same.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using I = PlayFabCatalogItem;
    return std::make_tuple(
        Field("ItemId", &I::ItemId), Field("ItemClass", &I::ItemClass), Field("CatalogVersion", &I::CatalogVersion),
        Field("DisplayName", &I::DisplayName), Field("Description", &I::Description),
        Field("VirtualCurrencyPrices", &I::VirtualCurrencyPrices), Field("RealCurrencyPrices", &I::RealCurrencyPrices),
        Field("Tags", &I::Tags), Field("CustomData", &I::CustomData), Field("Consumable", &I::Consumable),
        Field("Container", &I::Container), Field("Bundle", &I::Bundle),
        Field("CanBecomeCharacter", &I::CanBecomeCharacter), Field("IsStackable", &I::IsStackable),
        Field("IsTradable", &I::IsTradable), Field("ItemImageUrl", &I::ItemImageUrl),
        Field("IsLimitedEdition", &I::IsLimitedEdition),
        Field("InitialLimitedEditionCount", &I::InitialLimitedEditionCount),
        Field("ActivatedMembership", &I::ActivatedMembership));
  }
};

} // namespace Marivel
