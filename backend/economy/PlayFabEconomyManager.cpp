/*
 * Sends catalog, store, title-data, purchase and receipt requests through the shared client and
 * hands the answers to the caller's callbacks. All but the purchase go through Tracked, which
 * registers the handle with the call manager together with a closure that repeats the whole
 * method. A failure is logged first and then reaches the caller, unless the call was queued for
 * replay. The catalog name lives in one static state; it should be set before catalog, store or
 * purchase requests, which read it when they are built.
 */
#include "backend/economy/PlayFabEconomyManager.h"

#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/requests/PlayFabApi.h"
#include "backend/requests/PlayFabCallManager.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"

#include <utility>

namespace Marivel {

namespace {

using namespace platform::playfab;
using Failure = PlayFabEconomyManager::Failure;

// Stays nullopt until SetCatalogName runs, and returns to that after a static reset.
struct EconomyState {
  std::optional<std::string> catalogName;
};

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialization.
EconomyState& State() {
  static EconomyState state;
  return state;
}

// The constant exists for its initializer: it registers the reset during static initialization.
// The reset assigns a fresh state, which also forgets the catalog name.
const bool registered = engine::StaticResets::Register("PlayFabEconomyManager", [] { State() = EconomyState{}; });

// An unset name becomes an empty string, so a request is still built and sent without one.
std::string Catalog() { return State().catalogName.value_or(std::string()); }

// Callers may pass no failure callback; calling an empty std::function would throw, so it is
// skipped.
void Fail(const Failure& onFailure, const PlayFabError& error) {
  if (onFailure) {
    engine::SafeInvoke("economy failure callback", onFailure, error);
  }
}

// Logs the missing client and builds a local error shaped like a backend one, with the endpoint
// filled in, so callers need a single failure path.
PlayFabError NoClient(const char* endpoint) {
  CustomPlayFabLogger::LogError(std::string("No backend client; ") + endpoint + " is not sent");
  PlayFabError error = PlayFabError::Make(PlayFabErrorCode::Unknown, "No backend client", 200);
  error.ApiEndpoint = endpoint;
  return error;
}

// One catalog-side request in the shared pattern: the failure is logged with OnError and goes to
// the caller unless the call was queued for a replay, which will answer instead.
template <typename RequestT, typename ResultT, typename Send>
RequestHandle<RequestT> Tracked(const char* endpoint, Send send, RequestT request, ResultCallback<ResultT> onResult,
                                Failure onFailure, std::function<void()> replay) {
  const auto& client = PlayFabApi::Client();
  // Without a client the failure callback runs before this function returns, and the caller gets a
  // null handle. Nothing is registered, so there is no replay either.
  if (!client) {
    Fail(onFailure, NoClient(endpoint));
    return nullptr;
  }
  // The error callback has to be created before the handle it asks about exists. This shared cell
  // bridges the gap: the lambda keeps the cell, and the handle's address is put in it once the
  // send returns. It holds a bare address, so the callback does not keep its own request alive.
  auto sent = std::make_shared<const void*>(nullptr);
  auto handle =
      ((*client).*send)(std::move(request), std::move(onResult), [sent, onFailure](const PlayFabError& error) {
        PlayFabEconomyManager::OnError(error);
        // A queued call is not over yet: its replay runs the method again with the same callbacks.
        // Reporting the failure now as well could give the caller two answers to one request.
        if (!PlayFabCallManager::WasQueuedForReplay(*sent)) {
          Fail(onFailure, error);
        }
      });
  *sent = handle.get();
  PlayFabCallManager::Call(handle, std::move(replay));
  return handle;
}

} // namespace

void PlayFabEconomyManager::SetCatalogName(std::string catalog) { State().catalogName = std::move(catalog); }

const std::optional<std::string>& PlayFabEconomyManager::CatalogName() { return State().catalogName; }

void PlayFabEconomyManager::OnError(const Error& error) {
  CustomPlayFabLogger::LogError("Couldn't get catalog data.", error);
}

// The replay closure holds copies of both callbacks and calls this method anew. That builds a new
// request with the catalog name current at that moment, and its new handle is not passed back to
// the original caller.
PlayFabEconomyManager::Request<GetCatalogItemsRequest>
PlayFabEconomyManager::GetItemsCatalog(std::function<void(const GetCatalogItemsResult&)> callback, Failure onFailure) {
  return Tracked<GetCatalogItemsRequest, GetCatalogItemsResult>(
      "GetCatalogItems", &IPlayFabClient::GetCatalogItems, GetCatalogItemsRequest{Catalog()},
      [callback](const GetCatalogItemsResult& result) {
        if (callback) engine::SafeInvoke("GetItemsCatalog callback", callback, result);
      },
      onFailure, [callback, onFailure] { GetItemsCatalog(callback, onFailure); });
}

PlayFabEconomyManager::Request<GetTitleDataRequest>
PlayFabEconomyManager::GetInAppProductManager(std::function<void(const std::string&)> callback, Failure onFailure) {
  return Tracked<GetTitleDataRequest, GetTitleDataResult>(
      "GetTitleData", &IPlayFabClient::GetTitleData, GetTitleDataRequest{{IN_APP_PRODUCT_MANAGER}},
      [callback, onFailure](const GetTitleDataResult& result) {
        const auto found = result.Data.find(IN_APP_PRODUCT_MANAGER);
        // The request can succeed and still lack the key. That is turned into an ItemNotFound
        // failure, so the caller gets an answer either way; it goes straight to Fail because a
        // reply did arrive and there is nothing to replay.
        if (found == result.Data.end()) {
          CustomPlayFabLogger::LogError(std::string("Couldn't get catalog data. No title data ") +
                                        IN_APP_PRODUCT_MANAGER);
          Fail(onFailure, PlayFabError::Make(PlayFabErrorCode::ItemNotFound, "No title data InAppProductManager", 200));
          return;
        }
        if (callback) engine::SafeInvoke("GetInAppProductManager callback", callback, found->second);
      },
      onFailure, [callback, onFailure] { GetInAppProductManager(callback, onFailure); });
}

// The enumerator's name is the store id: MarketCategory::DanceValley asks for the store
// "DanceValley". Renaming an enumerator therefore changes which store is requested.
PlayFabEconomyManager::Request<GetStoreItemsRequest>
PlayFabEconomyManager::GetStore(MarketCategory category, std::function<void(const GetStoreItemsResult&)> callback,
                                Failure onFailure) {
  return Tracked<GetStoreItemsRequest, GetStoreItemsResult>(
      "GetStoreItems", &IPlayFabClient::GetStoreItems, GetStoreItemsRequest{Catalog(), Common::EnumName(category)},
      [callback](const GetStoreItemsResult& result) {
        if (callback) engine::SafeInvoke("GetStore callback", callback, result);
      },
      onFailure, [category, callback, onFailure] { GetStore(category, callback, onFailure); });
}

// Does not use Tracked, because that would hold back the failure of a queued call. Here each error
// goes directly to errorCallback, after a log line naming the item.
PlayFabEconomyManager::Request<PurchaseItemRequest>
PlayFabEconomyManager::PurchaseItem(std::string itemId, MarketCategory storeId, std::string virtualCurrency, int price,
                                    std::function<void(const PurchaseItemResult&)> callback, Failure errorCallback) {
  const auto& client = PlayFabApi::Client();
  if (!client) {
    Fail(errorCallback, NoClient("PurchaseItem"));
    return nullptr;
  }
  // The item id is copied, not moved, because the error lambda below still needs it for its log
  // text. The currency code has no later use and can be moved.
  PurchaseItemRequest request{Catalog(), Common::EnumName(storeId), itemId, std::move(virtualCurrency), price};
  auto handle = client->PurchaseItem(
      std::move(request),
      [callback](const PurchaseItemResult& result) {
        if (callback) engine::SafeInvoke("PurchaseItem callback", callback, result);
      },
      [itemId, errorCallback](const PlayFabError& error) {
        CustomPlayFabLogger::LogError("Purchase of " + itemId + " failed.", error);
        Fail(errorCallback, error);
      });
  // Tracked without a replay: spending currency again must be the player's own choice.
  PlayFabCallManager::Call(handle, nullptr);
  return handle;
}

// The arguments are copied into the request and stay intact, because the replay closure captures
// them by value and must send the same receipt and signature again. Moving them into the request
// would leave the replay with emptied strings.
PlayFabEconomyManager::Request<ValidateGooglePlayPurchaseRequest> PlayFabEconomyManager::ValidateGooglePlayPurchase(
    std::string currencyCode, unsigned purchasePrice, std::string receiptJson, std::string signature,
    std::function<void(const ValidateGooglePlayPurchaseResult&)> callback, Failure onFailure) {
  ValidateGooglePlayPurchaseRequest request;
  request.CurrencyCode = currencyCode;
  request.PurchasePrice = purchasePrice;
  request.ReceiptJson = receiptJson;
  request.Signature = signature;
  return Tracked<ValidateGooglePlayPurchaseRequest, ValidateGooglePlayPurchaseResult>(
      "ValidateGooglePlayPurchase", &IPlayFabClient::ValidateGooglePlayPurchase, std::move(request),
      [callback](const ValidateGooglePlayPurchaseResult& result) {
        if (callback) engine::SafeInvoke("ValidateGooglePlayPurchase callback", callback, result);
      },
      onFailure,
      [=] { ValidateGooglePlayPurchase(currencyCode, purchasePrice, receiptJson, signature, callback, onFailure); });
}

} // namespace Marivel
