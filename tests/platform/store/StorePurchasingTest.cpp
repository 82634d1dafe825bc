/*
 * Drives the purchase flow from the product list to the listener that receives the results. Store
 * products are registered first, Initialize then names the ones the game wants, and an engine tick
 * reports the outcome. Purchases work the same way: each call only queues, and a later tick
 * delivers a receipt or a failure. The listener's answer decides whether a purchase is closed or
 * stays pending. All of this state is static, so a second Initialize sees what the first one left.
 */
#include "platform/store/StorePurchasing.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace {

using namespace platform::store;

// Records each callback so that tests can compare what arrived, and in which order, after a tick.
struct RecordingListener : IStoreListener {
  int initialized = 0;
  std::vector<InitializationFailureReason> initFailures;
  std::vector<Product> processed;
  std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
  // Read when a purchase is delivered, so a test must set it before the tick, not before the
  // purchase call.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

  void OnInitialized() override { ++initialized; }
  void OnInitializeFailed(InitializationFailureReason reason) override { initFailures.push_back(reason); }
  PurchaseProcessingResult ProcessPurchase(const Product& product) override {
    processed.push_back(product);
    return answer;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    // Keeps only the id, so the failures can be compared as plain pairs.
    failures.emplace_back(product.definition.id, reason);
  }
};

class StorePurchasingTest : public testing::Test {
protected:
  // Sets up three kinds of product: one on sale, one the store knows but has withdrawn, and one
  // the store has never heard of. Initialize is only queued here, so each test has to tick before
  // it buys.
  void SetUp() override {
    StorePurchasing::SetStoreProduct("gems_100", ProductMetadata{4.99, "4,99 €", "EUR", "100 gems", ""});
    StorePurchasing::SetStoreProduct("retired_pack", ProductMetadata{1.99, "1,99 €", "EUR", "", ""}, false);
    StorePurchasing::Initialize(listener, {{"gems_100", ProductType::Consumable},
                                           {"retired_pack", ProductType::Consumable},
                                           {"unknown_pack", ProductType::NonConsumable}});
  }
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(StorePurchasingTest, PurchaseFlowDeliversOnLaterFramesWithAReceipt) {
  EXPECT_EQ(listener->initialized, 0);
  EXPECT_FALSE(StorePurchasing::IsInitialized());
  engine::Engine::Tick(0.016f);
  ASSERT_EQ(listener->initialized, 1);
  const Product* gems = StorePurchasing::FindProduct("gems_100");
  ASSERT_NE(gems, nullptr);
  EXPECT_TRUE(gems->availableToPurchase);
  EXPECT_DOUBLE_EQ(gems->metadata.localizedPrice, 4.99);
  EXPECT_EQ(gems->metadata.isoCurrencyCode, "EUR");
  // A requested product that the store lacks is still found, only marked unavailable. Callers must
  // check the flag and not rely on a null result.
  EXPECT_FALSE(StorePurchasing::FindProduct("unknown_pack")->availableToPurchase);

  StorePurchasing::SetReceiptSigner([](const std::string& json) { return "signed:" + std::to_string(json.size()); });
  StorePurchasing::InitiatePurchase("gems_100");
  EXPECT_TRUE(listener->processed.empty());
  engine::Engine::Tick(0.016f);
  ASSERT_EQ(listener->processed.size(), 1u);

  // Receipt: {"Payload": "<text of {json, signature}>"}, json itself the purchase data.
  auto receipt = nlohmann::json::parse(listener->processed[0].receipt);
  // Payload and json are strings that contain JSON, so each level needs its own parse. The
  // purchase data stays text because a signature covers exact characters, and writing the object
  // out again could change them.
  auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
  const std::string json = payload["json"].get<std::string>();
  EXPECT_EQ(nlohmann::json::parse(json)["productId"], "gems_100");
  EXPECT_EQ(payload["signature"], "signed:" + std::to_string(json.size()));
  // The listener answered Complete, which closes the purchase without a separate confirmation.
  EXPECT_TRUE(StorePurchasing::PendingPurchases().empty());
}

TEST_F(StorePurchasingTest, FailuresReachTheListenerOnALaterFrame) {
  engine::Engine::Tick(0.016f);
  // The forced failure hits the first purchase, whose product is otherwise available. The other
  // two fail for their own reason, and the listener hears of all three in the order of the calls.
  StorePurchasing::SetNextPurchaseFailure(PurchaseFailureReason::UserCancelled);
  StorePurchasing::InitiatePurchase("gems_100");
  StorePurchasing::InitiatePurchase("retired_pack");
  // An id that was never passed to Initialize still reaches the listener, in a Product carrying
  // the requested id, so the caller always gets an answer.
  StorePurchasing::InitiatePurchase("nothing_like_it");
  EXPECT_TRUE(listener->failures.empty());
  engine::Engine::Tick(0.016f);
  using P = std::pair<std::string, PurchaseFailureReason>;
  EXPECT_EQ(listener->failures, (std::vector<P>{{"gems_100", PurchaseFailureReason::UserCancelled},
                                                {"retired_pack", PurchaseFailureReason::ProductUnavailable},
                                                {"nothing_like_it", PurchaseFailureReason::ProductUnavailable}}));
  EXPECT_TRUE(listener->processed.empty());
}

TEST_F(StorePurchasingTest, PendingPurchaseIsOfferedAgainUntilConfirmed) {
  engine::Engine::Tick(0.016f);
  // Pending tells the store that the goods are not granted yet, so the purchase stays listed after
  // delivery.
  listener->answer = PurchaseProcessingResult::Pending;
  StorePurchasing::InitiatePurchase("gems_100");
  engine::Engine::Tick(0.016f);
  EXPECT_EQ(StorePurchasing::PendingPurchases(), std::vector<std::string>{"gems_100"});

  auto next = std::make_shared<RecordingListener>();
  // Initialising again with a new listener acts like the next start of the game. The open purchase
  // is delivered again without a new InitiatePurchase.
  StorePurchasing::Initialize(next, {{"gems_100", ProductType::Consumable}});
  engine::Engine::Tick(0.016f);
  ASSERT_EQ(next->processed.size(), 1u);
  // The transaction id stays the same on redelivery, which lets a receiver recognise a purchase it
  // has already granted.
  EXPECT_EQ(next->processed[0].transactionId, listener->processed[0].transactionId);
  StorePurchasing::ConfirmPendingPurchase("gems_100");
  EXPECT_TRUE(StorePurchasing::PendingPurchases().empty());
}

// Uses no fixture, because that SetUp would call Initialize before the first purchase. With no
// listener registered, the log is the only place this error can go.
TEST(StorePurchasingNotReadyTest, BuyingBeforeInitialisationOnlyLogs) {
  engine::LogCapture log;
  StorePurchasing::InitiatePurchase("gems_100");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Purchase asked for before the store was initialised: 'gems_100'"));

  auto listener = std::make_shared<RecordingListener>();
  // The failure is set before Initialize and arrives through OnInitializeFailed on the tick. The
  // store then stays uninitialised.
  StorePurchasing::SetInitializeFailure(InitializationFailureReason::PurchasingUnavailable);
  StorePurchasing::Initialize(listener, {{"gems_100", ProductType::Consumable}});
  engine::Engine::Tick(0.016f);
  EXPECT_EQ(listener->initFailures,
            std::vector<InitializationFailureReason>{InitializationFailureReason::PurchasingUnavailable});
  EXPECT_FALSE(StorePurchasing::IsInitialized());
}

TEST(StoreList, LoadList) {
  const auto file = std::filesystem::temp_directory_path() / ("marivel-store-" + std::to_string(::getpid()) + ".json");
  {
    // The inner scope closes the stream, so the whole text is on disk before the loader reads it.
    std::ofstream out(file);
    out << R"({"Products": [
      {"Id": "pack_a", "Price": 2.99, "Currency": "USD", "Title": "A"},
      {"Id": "pack_b", "Price": 0, "Currency": "USD"},
      {"Id": "pack_c", "Price": 1.5, "Currency": "DOLLARS"},
      {"Price": 1.5, "Currency": "EUR"},
      {"Id": "pack_d", "Price": 0.99, "Currency": "EUR", "Available": false}]})";
  }
  // The two products are pack_a and pack_d. A price of 0, the currency DOLLARS and a missing Id
  // each drop their own entry without failing the file, while Available false keeps the product
  // but takes it off sale.
  EXPECT_EQ(StorePurchasing::LoadStoreProducts(file), 2);
  // A missing file counts as no products and does not clear those loaded before: pack_a is still
  // on sale below.
  EXPECT_EQ(StorePurchasing::LoadStoreProducts(file.string() + ".missing"), 0);
  std::filesystem::remove(file);

  auto listener = std::make_shared<RecordingListener>();
  StorePurchasing::Initialize(
      listener,
      {{"pack_a", ProductType::Consumable}, {"pack_b", ProductType::Consumable}, {"pack_d", ProductType::Consumable}});
  engine::Engine::Tick(0.016f);
  ASSERT_TRUE(StorePurchasing::IsInitialized());
  // The list gives no price text, so it is built from the number and the currency: 2.99 and USD
  // become "2.99 USD".
  EXPECT_EQ(StorePurchasing::FindProduct("pack_a")->metadata.localizedPriceString, "2.99 USD");
  // pack_b was dropped on loading, so Initialize treats it like any product the store does not
  // know.
  EXPECT_FALSE(StorePurchasing::FindProduct("pack_b")->availableToPurchase);
  EXPECT_FALSE(StorePurchasing::FindProduct("pack_d")->availableToPurchase);

  // Every receipt has an order id of its own, so the backend never takes a new purchase for a replay.
  std::set<std::string> orders;
  // Buys the same product twice, with a tick after each so that the first purchase is delivered
  // and closed before the second begins.
  for (int i = 0; i < 2; ++i) {
    StorePurchasing::InitiatePurchase("pack_a");
    engine::Engine::Tick(0.016f);
  }
  for (const auto& product : listener->processed) {
    const auto payload = nlohmann::json::parse(nlohmann::json::parse(product.receipt)["Payload"].get<std::string>());
    orders.insert(nlohmann::json::parse(payload["json"].get<std::string>())["orderId"].get<std::string>());
  }
  // The set merges equal ids, so a size of 2 means that the two receipts differ.
  EXPECT_EQ(orders.size(), 2u);
}

} // namespace
