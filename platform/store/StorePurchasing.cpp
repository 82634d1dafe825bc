/*
 * Plays the purchasing service in memory: a scripted catalogue on the store side, and registered
 * products, open purchases and one listener on the game side. Initialize matches the game's
 * definitions against the catalogue, and InitiatePurchase does nothing but log until that has
 * succeeded. Answers are posted to the main-thread queue through Later and reach the listener
 * through SafeInvoke. A purchase the listener does not complete goes to the pending list, until
 * ConfirmPendingPurchase removes it or the next successful Initialize offers it again. Reset
 * replaces the one shared State and raises a generation number that cancels posted answers.
 */
#include "platform/store/StorePurchasing.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <utility>

namespace platform::store {
namespace {

struct StoreEntry {
  std::string id;
  ProductMetadata metadata;
  bool available = true;
};

struct State {
  std::shared_ptr<IStoreListener> listener;
  bool initialized = false;
  std::vector<Product> products;
  std::vector<Product> pending;
  std::vector<StoreEntry> store;
  // Stays set after use, so later initialisations fail too until it is cleared or Reset runs.
  std::optional<InitializationFailureReason> initializeFailure;
  std::optional<PurchaseFailureReason> nextPurchaseFailure;
  std::function<std::string(const std::string&)> signer;
  bool purchaseInFlight = false;
  int nextTransaction = 1;
  unsigned generation = 0;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = engine::StaticResets::Register("StorePurchasing", [] { StorePurchasing::Reset(); });

// Runs `action` on a later frame unless a reset came in between.
template <typename F>
void Later(F action) {
  // Taken at posting time: work posted at generation 3 is dropped if Reset has made it 4 before
  // the queue runs it, and the listener then hears nothing.
  const unsigned generation = Get().generation;
  engine::MainThreadQueue::Post([generation, action = std::move(action)]() mutable {
    if (generation == Get().generation) {
      action();
    }
  });
}

const StoreEntry* FindStoreEntry(std::string_view id) {
  for (const auto& entry : Get().store) {
    if (entry.id == id) {
      return &entry;
    }
  }
  return nullptr;
}

// Also writes the transaction id into `product`, which Process uses to recognise an open purchase.
// The receipt nests JSON as text: Payload is a string holding another document, whose json field
// is again a string, so a reader parses three times.
std::string MakeReceipt(Product& product, int transaction) {
  State& state = Get();
  product.transactionId = "local-transaction-" + std::to_string(transaction);
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // Order ids must stay unique across runs: the backend redeems each one once.
  const std::string orderId = "LOCAL." + std::to_string(now) + "." + std::to_string(transaction) + "." +
                              std::to_string(std::random_device{}() % 100000);
  // Dumped once and reused, so the signer gets exactly the text that goes into the payload; a
  // signature over other bytes would not match it.
  const std::string purchaseJson = nlohmann::json{
      {"orderId", orderId},
      {"packageName", engine::Application::Identifier()},
      {"productId", product.definition.id},
      {"purchaseTime", now},
      {"purchaseState", 0},
      {"purchaseToken",
       product.transactionId}}.dump();
  std::string signature = "local-signature";
  if (state.signer) {
    // A signer that throws leaves the assignment undone, so the default signature stays.
    engine::SafeInvoke("receipt signer", [&] { signature = state.signer(purchaseJson); });
  }
  const std::string payload = nlohmann::json{{"json", purchaseJson}, {"signature", signature}}.dump();
  return nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", product.transactionId}, {"Payload", payload}}.dump();
}

void Process(std::shared_ptr<IStoreListener> listener, Product product) {
  PurchaseProcessingResult result = PurchaseProcessingResult::Complete;
  bool ok = engine::SafeInvoke("store ProcessPurchase", [&] { result = listener->ProcessPurchase(product); });
  // `result` starts as Complete, so without the test of `ok` a throwing listener would look
  // finished.
  if (ok && result == PurchaseProcessingResult::Complete) {
    return;
  }
  // A listener that threw has not finished with the purchase either: keep it open.
  for (const auto& open : Get().pending) {
    if (open.transactionId == product.transactionId) {
      return;
    }
  }
  Get().pending.push_back(std::move(product));
}

void Fail(std::shared_ptr<IStoreListener> listener, Product product, PurchaseFailureReason reason) {
  engine::SafeInvoke("store OnPurchaseFailed", [&] { listener->OnPurchaseFailed(product, reason); });
}

} // namespace

const char* ToString(InitializationFailureReason reason) {
  switch (reason) {
  case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
  case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
  case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
  case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
  case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
  case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
  case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
  case PurchaseFailureReason::UserCancelled: return "UserCancelled";
  case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
  case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
  case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

void StorePurchasing::Initialize(std::shared_ptr<IStoreListener> listener, std::vector<ProductDefinition> products) {
  CHECK_OR_RETURN_MSG(listener != nullptr, void(), "Store initialisation needs a listener");
  Later([listener = std::move(listener), definitions = std::move(products)] {
    State& state = Get();
    // Read when the posted work runs, so a failure scripted after the call but before that frame
    // still counts. Products and listener of an earlier initialisation stay in place.
    if (state.initializeFailure.has_value()) {
      const auto reason = *state.initializeFailure;
      engine::SafeInvoke("store OnInitializeFailed", [&] { listener->OnInitializeFailed(reason); });
      return;
    }
    std::vector<Product> known;
    bool anyAvailable = false;
    for (const auto& definition : definitions) {
      Product product;
      product.definition = definition;
      // A definition the store does not list is still registered, without store metadata, so
      // FindProduct finds it. One available product is enough to succeed.
      if (const StoreEntry* entry = FindStoreEntry(definition.id)) {
        product.metadata = entry->metadata;
        product.availableToPurchase = entry->available;
        anyAvailable = anyAvailable || entry->available;
      }
      known.push_back(std::move(product));
    }
    if (!anyAvailable) {
      engine::SafeInvoke("store OnInitializeFailed",
                         [&] { listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable); });
      return;
    }
    state.listener = listener;
    state.products = std::move(known);
    // Set before OnInitialized, so the listener can look up products and start purchases from
    // inside that call.
    state.initialized = true;
    engine::SafeInvoke("store OnInitialized", [&] { listener->OnInitialized(); });
    // Purchases left open by an earlier listener are offered again.
    auto open = std::move(state.pending);
    // The open purchases were moved out because Process appends to this list, and growing it
    // during the loop would invalidate the iteration. Clearing gives the moved-from vector a
    // definite empty state.
    state.pending.clear();
    for (auto& product : open) {
      Process(listener, std::move(product));
    }
  });
}

bool StorePurchasing::IsInitialized() { return Get().initialized; }

// The pointer lasts until the next successful Initialize or a Reset replaces the products.
const Product* StorePurchasing::FindProduct(std::string_view id) {
  for (const auto& product : Get().products) {
    if (product.definition.id == id) {
      return &product;
    }
  }
  return nullptr;
}

const std::vector<Product>& StorePurchasing::Products() { return Get().products; }

// Checks run in a fixed order: availability, purchase in flight, scripted failure. An unavailable
// product therefore leaves the scripted failure for a later purchase.
void StorePurchasing::InitiatePurchase(std::string_view productId) {
  State& state = Get();
  if (!state.initialized) {
    engine::Debug::LogError("Purchase asked for before the store was initialised: '" + std::string(productId) + "'");
    return;
  }
  auto listener = state.listener;
  const Product* found = FindProduct(productId);
  // A copy, since the registered products may be replaced before the posted answer runs. An
  // unknown id still gets a product carrying that id, so the listener can tell what failed.
  Product product;
  if (found != nullptr) {
    product = *found;
  } else {
    product.definition.id = std::string(productId);
  }
  if (found == nullptr || !found->availableToPurchase) {
    Later([listener, product] { Fail(listener, product, PurchaseFailureReason::ProductUnavailable); });
    return;
  }
  if (state.purchaseInFlight) {
    Later([listener, product] { Fail(listener, product, PurchaseFailureReason::ExistingPurchasePending); });
    return;
  }
  if (state.nextPurchaseFailure.has_value()) {
    const auto reason = *state.nextPurchaseFailure;
    state.nextPurchaseFailure.reset();
    Later([listener, product, reason] { Fail(listener, product, reason); });
    return;
  }
  // Flag and number are taken now, so a second request before the answer is refused with
  // ExistingPurchasePending and uses up no number.
  state.purchaseInFlight = true;
  const int transaction = state.nextTransaction++;
  Later([listener, product, transaction]() mutable {
    // Cleared before the listener is called, so ProcessPurchase may start the next purchase.
    Get().purchaseInFlight = false;
    product.receipt = MakeReceipt(product, transaction);
    Process(listener, std::move(product));
  });
}

// Removes only the first open purchase of the product; with two open, two calls are needed. An id
// with nothing open is ignored.
void StorePurchasing::ConfirmPendingPurchase(std::string_view productId) {
  auto& pending = Get().pending;
  for (auto it = pending.begin(); it != pending.end(); ++it) {
    if (it->definition.id == productId) {
      pending.erase(it);
      return;
    }
  }
}

std::vector<std::string> StorePurchasing::PendingPurchases() {
  std::vector<std::string> ids;
  for (const auto& product : Get().pending) {
    ids.push_back(product.definition.id);
  }
  return ids;
}

// Replaces the entry with the same id or adds one. Registered products hold copies, so a change
// shows up only after the next Initialize.
void StorePurchasing::SetStoreProduct(std::string id, ProductMetadata metadata, bool availableToPurchase) {
  for (auto& entry : Get().store) {
    if (entry.id == id) {
      entry.metadata = std::move(metadata);
      entry.available = availableToPurchase;
      return;
    }
  }
  Get().store.push_back({std::move(id), std::move(metadata), availableToPurchase});
}

int StorePurchasing::LoadStoreProducts(const std::filesystem::path& file) {
  std::ifstream in(file);
  // With exceptions turned off, bad JSON gives a discarded value; an unopened file is given the
  // same one, so the object test below handles both.
  const auto root = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (!root.is_object() || !root.contains("Products") || !root["Products"].is_array()) {
    engine::Debug::LogError("The store's product list " + file.string() + " cannot be read");
    return 0;
  }
  int count = 0;
  for (const auto& entry : root["Products"]) {
    const bool valid = entry.is_object() && entry.contains("Id") && entry["Id"].is_string() &&
                       entry.contains("Price") && entry["Price"].is_number() && entry["Price"].get<double>() > 0.0 &&
                       std::isfinite(entry["Price"].get<double>()) && entry.contains("Currency") &&
                       entry["Currency"].is_string() && entry["Currency"].get<std::string>().size() == 3;
    if (!valid) {
      engine::Debug::LogWarning("A product of the store's list " + file.string() + " is malformed; skipped");
      continue;
    }
    ProductMetadata metadata;
    metadata.localizedPrice = entry["Price"].get<double>();
    metadata.isoCurrencyCode = entry["Currency"].get<std::string>();
    char price[32];
    // A price of 4.99 in USD becomes "4.99 USD".
    std::snprintf(price, sizeof(price), "%.2f", metadata.localizedPrice);
    metadata.localizedPriceString = std::string(price) + " " + metadata.isoCurrencyCode;
    metadata.localizedTitle = entry.value("Title", std::string());
    metadata.localizedDescription = entry.value("Description", std::string());
    // Only an explicit false takes the product off sale; a missing or non-boolean value counts as
    // available.
    const bool available =
        !entry.contains("Available") || !entry["Available"].is_boolean() || entry["Available"].get<bool>();
    SetStoreProduct(entry["Id"].get<std::string>(), std::move(metadata), available);
    ++count;
  }
  return count;
}

void StorePurchasing::SetInitializeFailure(std::optional<InitializationFailureReason> reason) {
  Get().initializeFailure = reason;
}

void StorePurchasing::SetNextPurchaseFailure(std::optional<PurchaseFailureReason> reason) {
  Get().nextPurchaseFailure = reason;
}

void StorePurchasing::SetReceiptSigner(std::function<std::string(const std::string& purchaseJson)> signer) {
  Get().signer = std::move(signer);
}

void StorePurchasing::Reset() {
  // Saved before the state is replaced, as a fresh State starts at 0 and could match work posted
  // earlier.
  const unsigned next = Get().generation + 1;
  Get() = State{};
  Get().generation = next;
}

} // namespace platform::store
