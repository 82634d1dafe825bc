#pragma once

#include "backend/purchases/InAppProduct.h"
#include "engine/core/Signal.h"
#include "foundation/analytics/PurchaseStep.h"
#include "platform/playfab/client/EconomyModels.h"
#include "platform/store/IStoreListener.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marivel {

// The real-money offers of the market and the store's listener. Made from the title file
// "InAppProductManager"; the store is initialised with its products on the first GetProducts. A
// completed store purchase stays pending at the store until the backend has validated its receipt,
// so a validation that fails (no service, a crash) loses nothing: the store offers the purchase
// again and a later validation completes it. Main thread only.
class InAppProductManager : public platform::store::IStoreListener,
                            public std::enable_shared_from_this<InAppProductManager> {
public:
  using Products = std::vector<InAppProduct>;

  // The title file's products in file order; nothing (logged) when the text is not the record.
  static std::shared_ptr<InAppProductManager> FromJson(const std::string& titleFileText);

  const Products& products() const { return productList; }

  // Raised with the product list once the store is initialised.
  engine::Signal<const Products&> OnInitializedEvent;

  // At once when the store is ready; otherwise a one-shot handler of OnInitializedEvent answers
  // once it is (every waiting caller together).
  void GetProducts(std::function<void(const Products&)> callback);
  static bool IsInitialized();
  void InitializePurchasing();
  void BuyProductID(const std::string& productId);
  void RestorePurchases();

  // Analytics of a purchase step: catalog item class and name, the price with a decimal point.
  static void SendAnalyticsEvent(const std::string& id, double price, const std::string& currency,
                                 Analytics::PurchaseStep step);

  // Store listener.
  void OnInitialized() override;
  void OnInitializeFailed(platform::store::InitializationFailureReason reason) override;
  platform::store::PurchaseProcessingResult ProcessPurchase(const platform::store::Product& product) override;
  void OnPurchaseFailed(const platform::store::Product& product,
                        platform::store::PurchaseFailureReason reason) override;

  // "Products: " + the products' texts joined by ", ".
  std::string ToString() const;

  // The store price in minor units (cents): what the receipt validation records as revenue.
  static unsigned MinorUnits(double localizedPrice);

private:
  void OnValidated(const platform::store::Product& product,
                   const platform::playfab::ValidateGooglePlayPurchaseResult& result);
  static void ShowReceivedItems(const platform::playfab::ValidateGooglePlayPurchaseResult& result);

  Products productList;
};

} // namespace Marivel
