/*
 * Sells the title file's offers through the platform store and has the backend validate each
 * readable receipt before the purchase is closed. FromJson builds the list, InitializePurchasing
 * hands it to the store, and OnInitialized fills in the prices and wakes the callers waiting in
 * GetProducts. BuyProductID only starts a purchase; ProcessPurchase and OnPurchaseFailed handle
 * its outcome. ProcessPurchase answers Pending, and the purchase is confirmed later, once the
 * backend accepts the receipt or reports it as already used. The manager must be owned by a
 * shared_ptr, as it hands out shared_from_this.
 */
#include "backend/purchases/InAppProductManager.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/economy/PlayFabEconomyManager.h"
#include "backend/economy/PlayFabHelper.h"
#include "backend/purchases/ReceiptData.h"
#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "foundation/analytics/RealMoneyPurchaseAnalyticsEvent.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/attribution/PublisherService.h"
#include "platform/store/StorePurchasing.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace Marivel {

namespace {

namespace store = platform::store;
namespace pf = platform::playfab;

// Initialised once per run: the store keeps its controller class-wide.
bool& StoreReady() {
  // Created on first use, so it can be reached during static initialisation whatever the order of
  // the files.
  static bool ready = false;
  return ready;
}

// The constant only gives the registration a place to run at start-up; the registered function
// clears the flag, so that IsInitialized is false again until the next OnInitialized.
const bool registered = engine::StaticResets::Register("InAppProductManager", [] { StoreReady() = false; });

std::optional<store::ProductType> ParseType(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    const int number = value.get<int>();
    // The range is checked before the cast, so a number such as 3 gives nothing rather than an
    // undefined type.
    if (number >= 0 && number <= 2) return static_cast<store::ProductType>(number);
    return std::nullopt;
  }
  // Compared as JSON values: the names must match exactly, and a value that is no string equals
  // none of them and ends as nullopt.
  if (value == "Consumable") return store::ProductType::Consumable;
  if (value == "NonConsumable") return store::ProductType::NonConsumable;
  if (value == "Subscription") return store::ProductType::Subscription;
  return std::nullopt;
}

std::string PriceText(double price) {
  char text[32];
  // Always two decimals: 5 becomes "5.00".
  std::snprintf(text, sizeof(text), "%.2f", price);
  return text;
}

std::string ItemTypeName(const std::string& id) {
  const auto item = ItemsCatalog::GetItemById(id);
  // An id without a catalog item or custom data gives an empty type name, so events about it are
  // still sent.
  if (item == nullptr || item->CustomData() == nullptr) {
    return {};
  }
  return std::string(Common::EnumName(item->CustomData()->Type));
}

} // namespace

std::shared_ptr<InAppProductManager> InAppProductManager::FromJson(const std::string& titleFileText) {
  // With exceptions turned off, malformed text gives a discarded value; that is no object, so the
  // next check catches it too.
  const auto root = nlohmann::json::parse(titleFileText, nullptr, false);
  // The order matters: operator[] on a const object requires the key to exist, so contains has to
  // be asked first.
  if (!root.is_object() || !root.contains("products") || !root["products"].is_array()) {
    engine::Debug::LogError("InAppProductManager: the title file has no products list");
    return nullptr;
  }
  auto manager = std::make_shared<InAppProductManager>();
  for (const auto& entry : root["products"]) {
    if (!entry.is_object() || !entry.contains("Id") || !entry["Id"].is_string() ||
        entry["Id"].get<std::string>().empty()) {
      // One bad entry costs only itself; the rest of the list is still read.
      engine::Debug::LogWarning("InAppProductManager: a product without an id is skipped");
      continue;
    }
    // A missing Type counts as Consumable, but one that is present and not understood drops the
    // product, so it is not registered at the store under a guessed type.
    const auto type = ParseType(entry.value("Type", nlohmann::json("Consumable")));
    if (!type) {
      engine::Debug::LogWarning("InAppProductManager: product " + entry["Id"].get<std::string>() +
                                " has an unknown store type; skipped");
      continue;
    }
    InAppProduct product(entry["Id"].get<std::string>(), entry.value("IconAddressable", std::string()),
                         entry.value("DisplayName", std::string()), entry.value("Description", std::string()));
    product.Type = *type;
    manager->productList.push_back(std::move(product));
  }
  return manager;
}

void InAppProductManager::GetProducts(std::function<void(const Products&)> callback) {
  if (IsInitialized()) {
    // When the store is ready the callback runs inside this call, otherwise later from
    // OnInitialized; callers must cope with both.
    if (callback) engine::SafeInvoke("GetProducts callback", callback, productList);
    return;
  }
  // Add returns the token only after the handler has been built, so the handler captures a shared
  // box that is filled afterwards. With it the handler removes itself, and the callback runs for
  // one initialisation only.
  auto token = std::make_shared<int>(0);
  *token = OnInitializedEvent.Add([this, token, callback = std::move(callback)](const Products& products) {
    OnInitializedEvent.Remove(*token);
    if (callback) engine::SafeInvoke("GetProducts callback", callback, products);
  });
  // Started only after subscribing, so that an initialisation which finishes within this call
  // still reaches the handler.
  InitializePurchasing();
}

// Both are needed: the flag is set in OnInitialized, so a store that is up but has not reported
// back yet does not count as ready.
bool InAppProductManager::IsInitialized() { return StoreReady() && store::StorePurchasing::IsInitialized(); }

void InAppProductManager::InitializePurchasing() {
  if (IsInitialized()) {
    return;
  }
  std::vector<store::ProductDefinition> definitions;
  for (const auto& product : productList) {
    definitions.push_back({product.Id, product.Type});
  }
  // The store gets a shared pointer to this object as its listener; shared_from_this throws if no
  // shared_ptr owns the manager.
  store::StorePurchasing::Initialize(shared_from_this(), std::move(definitions));
}

void InAppProductManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    engine::Debug::Log("BuyProductID FAIL. Not initialized.");
    return;
  }
  const store::Product* product = store::StorePurchasing::FindProduct(productId);
  if (product == nullptr || !product->availableToPurchase) {
    engine::Debug::Log(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  engine::Debug::Log("Purchasing product asychronously: '" + productId + "'");
  // Copied before the purchase starts, so that the event below does not read through the store's
  // pointer after InitiatePurchase has run.
  const double price = product->metadata.localizedPrice;
  const std::string currency = product->metadata.isoCurrencyCode;
  store::StorePurchasing::InitiatePurchase(productId);
  SendAnalyticsEvent(productId, price, currency, Analytics::PurchaseStep::Start);
}

void InAppProductManager::RestorePurchases() {
  if (!IsInitialized()) {
    engine::Debug::Log("RestorePurchases FAIL. Not initialized.");
    return;
  }
  // The store here has no transaction restore (that is the other mobile platform's).
  const std::string& platformName = engine::Application::PlatformName();
  engine::Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = " + platformName);
}

void InAppProductManager::SendAnalyticsEvent(const std::string& id, double price, const std::string& currency,
                                             Analytics::PurchaseStep step) {
  const auto item = ItemsCatalog::GetItemById(id);
  // An id the catalog does not know is reported under the id itself.
  const std::string name = item != nullptr ? item->LocalizedDisplayName() : id;
  Analytics::RealMoneyPurchaseAnalyticsEvent(ItemTypeName(id), PriceText(price), currency, name, step).Send();
}

void InAppProductManager::OnInitialized() {
  engine::Debug::Log("OnInitialized: PASS");
  // Set before the handlers run, so that one which calls BuyProductID at once is not turned away
  // because of this flag.
  StoreReady() = true;
  for (auto& product : productList) {
    // An offer the store does not know gets no update: fresh from the title file, it keeps an
    // empty price text and stays unavailable.
    if (const store::Product* known = store::StorePurchasing::FindProduct(product.Id)) {
      product.SetStoreProductData(*known);
    }
  }
  // Comes last, so that the waiting callers receive the list with prices and availability filled
  // in.
  OnInitializedEvent.Invoke(productList);
}

void InAppProductManager::OnInitializeFailed(store::InitializationFailureReason reason) {
  engine::Debug::Log(std::string("OnInitializeFailed InitializationFailureReason:") + store::ToString(reason));
}

void InAppProductManager::OnPurchaseFailed(const store::Product& product, store::PurchaseFailureReason reason) {
  SendAnalyticsEvent(product.definition.id, product.metadata.localizedPrice, product.metadata.isoCurrencyCode,
                     Analytics::PurchaseStep::Failure);
  engine::Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.definition.id +
                     "', PurchaseFailureReason: " + store::ToString(reason));
}

unsigned InAppProductManager::MinorUnits(double localizedPrice) {
  // llround has no meaningful result for NaN or infinity, and a negative amount would wrap in the
  // unsigned result; these and zero give 0.
  if (!std::isfinite(localizedPrice) || localizedPrice <= 0.0) {
    return 0;
  }
  // Rounded, not truncated: 4.35 * 100.0 is slightly below 435 in binary floating point, and a
  // plain cast would give 434.
  return static_cast<unsigned>(std::llround(localizedPrice * 100.0));
}

store::PurchaseProcessingResult InAppProductManager::ProcessPurchase(const store::Product& product) {
  const std::string currency = product.metadata.isoCurrencyCode;
  const double price = product.metadata.localizedPrice;
  const auto receipt = ReceiptData::Read(product.receipt);
  if (!receipt) {
    // Kept open at the store rather than finished: the player paid, and nothing was granted yet.
    engine::Debug::LogError("The receipt of product '" + product.definition.id +
                            "' cannot be read; it is not validated");
    SendAnalyticsEvent(product.definition.id, price, currency, Analytics::PurchaseStep::Failure);
    return store::PurchaseProcessingResult::Pending;
  }
  const ReceiptData::PayloadData payload = receipt->payload();
  // The success callback keeps the manager alive and both callbacks hold their own copy of the
  // product, since the answer may come after this method has returned and the reference is gone.
  auto self = shared_from_this();
  PlayFabEconomyManager::ValidateGooglePlayPurchase(
      currency, MinorUnits(price), payload.json, payload.signature,
      [self, product](const pf::ValidateGooglePlayPurchaseResult& result) { self->OnValidated(product, result); },
      [product](const pf::PlayFabError& error) {
        if (error.Error == pf::PlayFabErrorCode::ReceiptAlreadyUsed) {
          // Granted by an earlier validation whose answer was lost: finished at the store, nothing more.
          store::StorePurchasing::ConfirmPendingPurchase(product.definition.id);
          return;
        }
        engine::Debug::LogWarning("The purchase of '" + product.definition.id +
                                  "' stays pending until it is validated");
      });
  return store::PurchaseProcessingResult::Pending;
}

void InAppProductManager::OnValidated(const store::Product& product,
                                      const pf::ValidateGooglePlayPurchaseResult& result) {
  // Confirmed before anything else, so that trouble in the tracking or the refresh cannot leave a
  // validated purchase open at the store.
  store::StorePurchasing::ConfirmPendingPurchase(product.definition.id);
  const std::string& id = product.definition.id;
  const double price = product.metadata.localizedPrice;
  const std::string& currency = product.metadata.isoCurrencyCode;
  SendAnalyticsEvent(id, price, currency, Analytics::PurchaseStep::Success);
  platform::attribution::PublisherService::TrackPurchase(id, currency, price);
  platform::attribution::AttributionClient::SendEvent("af_purchase", {{"af_content_id", id},
                                                                      {"af_content_type", ItemTypeName(id)},
                                                                      {"af_revenue", PriceText(price)},
                                                                      {"af_currency", currency}});
  // The popup waits for the refresh, so its currency lookup sees the refreshed account. The result
  // is copied into the callback, because the reference need not last that long.
  PlayFabUserManager::RefreshInventoryAndCurrencies([result] { ShowReceivedItems(result); });
}

void InAppProductManager::ShowReceivedItems(const pf::ValidateGooglePlayPurchaseResult& result) {
  // All fulfillments are collected in one total first, so the popup gets one reward per key of
  // that total and not one per fulfillment.
  OrderedItemAmounts total;
  for (const auto& fulfillment : result.Fulfillments) {
    for (const auto& [key, amount] : PlayFabHelper::MergeItemInstances(fulfillment.FulfilledItems)) {
      PlayFabHelper::AddItem(total, key, amount);
    }
  }
  std::vector<RewardData> rewards;
  const auto account = PlayFabUserManager::Account();
  for (const auto& [key, amount] : total) {
    // A key can name a currency or a catalog item, and the currency is tried first. Without an
    // account each key goes to the catalog lookup, and a key unknown there is shown as it stands,
    // without an icon.
    const CurrencyModel* currency = account != nullptr ? account->GetCurrencyByPlayFabName(key) : nullptr;
    if (currency != nullptr) {
      rewards.emplace_back(Localization::LocalizationManager::GetLocalizedResourceName(currency->ResourceType),
                           std::string(Common::EnumName(currency->ResourceType)), static_cast<int>(amount));
      continue;
    }
    const auto item = ItemsCatalog::GetItemById(key);
    rewards.emplace_back(item != nullptr ? item->LocalizedDisplayName() : key,
                         item != nullptr && item->CustomData() != nullptr ? item->CustomData()->IconAddressable
                                                                          : std::string(),
                         static_cast<int>(amount));
  }
  ICloudScriptFollowUps* followUps = PlayFabCloudScriptManager::FollowUps();
  // By now the purchase is validated and confirmed, so a missing popup handler costs only the
  // display.
  if (followUps == nullptr) {
    CustomPlayFabLogger::LogWarning("No received-items popup is set; the purchase's items are not shown");
    return;
  }
  // The rewards are captured by reference, so the function must run before this method returns.
  engine::SafeInvoke("received items popup", [followUps, &rewards] {
    followUps->OpenReceivedItemsPopup("PURCHASE_ITEMSRECEIVEDMESSAGE", rewards);
  });
}

std::string InAppProductManager::ToString() const {
  std::string text;
  for (const auto& product : productList) {
    // The separator goes before each text but the first; an empty list leaves only the "Products:
    // " prefix.
    if (!text.empty()) text += ", ";
    text += product.ToString();
  }
  return "Products: " + text;
}

} // namespace Marivel
