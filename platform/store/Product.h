#pragma once

#include <string>

namespace platform::store {

enum class ProductType { Consumable, NonConsumable, Subscription };

// A product the game registers with the store.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

// What the store says about a product, in the player's locale.
struct ProductMetadata {
  double localizedPrice = 0.0;
  std::string localizedPriceString;
  std::string isoCurrencyCode;
  std::string localizedTitle;
  std::string localizedDescription;
};

// A product as the store knows it. `receipt` is set on the product handed to ProcessPurchase:
// {"Store": ..., "TransactionID": ..., "Payload": "<JSON text of {json, signature}>"}.
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionId;
  std::string receipt;
};

} // namespace platform::store
