#pragma once

#include "progression/rewards/Resource.h"

#include <string>
#include <vector>

namespace Marivel {

// One offer of the market: a catalog item sold for game currencies, or a store product sold for
// real money (then its price is the store's own text).
struct MarketItemModel {
  std::string Id;
  std::string IconAddressable;
  std::string DisplayName;
  std::string Description;
  std::vector<Resource> Prices;
  bool IsRealMoneyItem = false;
  // The store's localized price ("0.99 USD"); real-money offers only.
  std::string StorePrice;

  void SetDisplayName(std::string value) { DisplayName = std::move(value); }
  void SetDescription(std::string value) { Description = std::move(value); }
  // "{amount} <sprite={type}>" per price, joined by one blank; the store's text for real money.
  std::string GetPriceString() const;
  // The price a purchase pays: the first currency price above 0; nullptr when there is none.
  const Resource* PaidPrice() const;
  std::string ToString() const;
};

} // namespace Marivel
