/*
 * Copies the store's price, currency and availability into an offer and renders the offer as text.
 */
#include "backend/purchases/InAppProduct.h"

#include <cstdio>

namespace Marivel {

namespace {

const char* TypeName(platform::store::ProductType type) {
  switch (type) {
  case platform::store::ProductType::Consumable: return "Consumable";
  case platform::store::ProductType::NonConsumable: return "NonConsumable";
  case platform::store::ProductType::Subscription: return "Subscription";
  }
  // Reached only by a value outside the enum, which then reads like the default type.
  return "Consumable";
}

} // namespace

void InAppProduct::SetStoreProductData(const platform::store::Product& product) {
  char price[32];
  // Fixed at two decimals, so 4.9 with currency EUR gives "4.90 EUR"; snprintf cuts a longer text
  // off at 31 characters.
  std::snprintf(price, sizeof(price), "%.2f", product.metadata.localizedPrice);
  LocalizedPriceString = std::string(price) + " " + product.metadata.isoCurrencyCode;
  AvailableToPurchase = product.availableToPurchase;
  IsRealMoneyItem = true;
}

std::string InAppProduct::ToString() const {
  return "Id: " + Id + ", IconAddressable: " + IconAddressable + ", Type: " + TypeName(Type) +
         ", LocalizedPriceString: " + LocalizedPriceString +
         ", AvailableToPurchase: " + (AvailableToPurchase ? "True" : "False");
}

} // namespace Marivel
