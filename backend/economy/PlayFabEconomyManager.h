#pragma once

#include "backend/economy/MarketCategory.h"
#include "platform/playfab/client/IPlayFabClient.h"

#include <functional>
#include <optional>
#include <string>

namespace Marivel {

// The catalog, the stores and purchases for in-game currencies, and receipt validation. Every
// request is tracked by PlayFabCallManager; all but purchases are replayed after a lost
// connection. A purchase is never replayed: every failure, a lost connection too, goes to its
// error callback so the market can tell the player and let them buy again. Main thread only.
class PlayFabEconomyManager {
public:
  using Error = platform::playfab::PlayFabError;
  using Failure = std::function<void(const Error&)>;
  template <typename T>
  using Request = platform::playfab::RequestHandle<T>;

  PlayFabEconomyManager() = delete;

  static constexpr const char* IN_APP_PRODUCT_MANAGER = "InAppProductManager";

  static void SetCatalogName(std::string catalog);
  static const std::optional<std::string>& CatalogName();

  // The catalog items of the catalog version, unchanged.
  static Request<platform::playfab::GetCatalogItemsRequest>
  GetItemsCatalog(std::function<void(const platform::playfab::GetCatalogItemsResult&)> callback,
                  Failure onFailure = nullptr);
  // The title-data text of "InAppProductManager" (its JSON read by the caller's record).
  static Request<platform::playfab::GetTitleDataRequest>
  GetInAppProductManager(std::function<void(const std::string& productsJson)> callback, Failure onFailure = nullptr);
  // The store named after the category (its member name) in the catalog version.
  static Request<platform::playfab::GetStoreItemsRequest>
  GetStore(MarketCategory category, std::function<void(const platform::playfab::GetStoreItemsResult&)> callback,
           Failure onFailure = nullptr);
  static Request<platform::playfab::PurchaseItemRequest>
  PurchaseItem(std::string itemId, MarketCategory storeId, std::string virtualCurrency, int price,
               std::function<void(const platform::playfab::PurchaseItemResult&)> callback, Failure errorCallback);
  static Request<platform::playfab::ValidateGooglePlayPurchaseRequest>
  ValidateGooglePlayPurchase(std::string currencyCode, unsigned purchasePrice, std::string receiptJson,
                             std::string signature,
                             std::function<void(const platform::playfab::ValidateGooglePlayPurchaseResult&)> callback,
                             Failure onFailure = nullptr);

  // Logs "Couldn't get catalog data." with the error.
  static void OnError(const Error& error);
};

} // namespace Marivel
