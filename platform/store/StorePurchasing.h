#pragma once

#include "platform/store/IStoreListener.h"
#include "platform/store/Product.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::store {

// The platform store's purchasing library, local stand-in. The game initialises it with its
// products and a listener; every answer reaches the listener on the main thread in a later frame.
// The store side (which products exist, at what price, which purchases fail) is scripted with the
// Set* calls. A purchase that the listener leaves Pending stays open and is handed to
// ProcessPurchase again after the next initialisation, until confirmed. Main thread only.
class StorePurchasing {
public:
  static void Initialize(std::shared_ptr<IStoreListener> listener, std::vector<ProductDefinition> products);
  static bool IsInitialized();
  // nullptr before initialisation and for ids that were not registered.
  static const Product* FindProduct(std::string_view id);
  static const std::vector<Product>& Products();

  // Not initialised: an error log and nothing else (there is no listener to tell).
  static void InitiatePurchase(std::string_view productId);
  static void ConfirmPendingPurchase(std::string_view productId);
  static std::vector<std::string> PendingPurchases();

  // Store side.
  static void SetStoreProduct(std::string id, ProductMetadata metadata, bool availableToPurchase = true);
  // The products the store sells, from a JSON file: {"Products": [{"Id", "Price", "Currency",
  // "Title", "Description", "Available"}]}. Returns how many were read; a file that cannot be read
  // is logged and adds none, a malformed entry is logged and skipped.
  static int LoadStoreProducts(const std::filesystem::path& file);
  static void SetInitializeFailure(std::optional<InitializationFailureReason> reason);
  // The next purchase fails with this reason (one purchase only).
  static void SetNextPurchaseFailure(std::optional<PurchaseFailureReason> reason);
  // Signs the purchase data of a receipt; "local-signature" unless set.
  static void SetReceiptSigner(std::function<std::string(const std::string& purchaseJson)> signer);

  static void Reset();
};

} // namespace platform::store
