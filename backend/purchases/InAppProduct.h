#pragma once

#include "platform/store/Product.h"

#include <string>

namespace Marivel {

// An offer of the market sold for real money: the title file gives its id (the store's product id
// and the backend catalog item id at once), icon and store product type; the store gives its price
// text and whether it can be bought.
struct InAppProduct {
  InAppProduct() = default;
  InAppProduct(std::string id, std::string iconAddressable, std::string displayName, std::string description)
      : Id(std::move(id)), IconAddressable(std::move(iconAddressable)), DisplayName(std::move(displayName)),
        Description(std::move(description)) {}

  std::string Id;
  std::string IconAddressable;
  std::string DisplayName;
  std::string Description;
  bool IsRealMoneyItem = false;
  platform::store::ProductType Type = platform::store::ProductType::Consumable;
  std::string LocalizedPriceString;
  bool AvailableToPurchase = false;

  // "{price} {currency}", availability, and marks it as a real-money offer.
  void SetStoreProductData(const platform::store::Product& product);
  std::string GetPriceString() const { return LocalizedPriceString; }
  // "Id: {0}, IconAddressable: {1}, Type: {2}, LocalizedPriceString: {3}, AvailableToPurchase: {4}"
  std::string ToString() const;
};

} // namespace Marivel
