/*
 * Tests real-money purchases from the store through receipt validation to the player's currency.
 * The fixture joins a local server, a logged-in client and a simulated store, where the store
 * signs receipts with the key that the server checks them with. A purchase counts as done only
 * when the server has validated it; until then the store keeps it pending, which is how a failed
 * call can be made good later. The tests measure the effect by the gem balance and run frames
 * after each step, because the answers arrive over frames.
 */
#include "backend/purchases/InAppProductManager.h"

#include "backend/user/PlayFabUserManager.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/store/StorePurchasing.h"
#include "tests/backend/requests/BackendTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using backendtest::RunFrames;
using Marivel::InAppProductManager;
namespace pf = platform::playfab;
namespace store = platform::store;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped title file and store list over a local server that checks receipts with the key.
struct Purchases : backendtest::Scene {
  std::shared_ptr<pf::LocalServer> server;
  std::shared_ptr<pf::PlayFabClient> client;
  backendtest::SentLog sent;
  std::shared_ptr<InAppProductManager> manager;

  Purchases() {
    pf::LocalServerSettings settings;
    settings.ContentDirectory = std::string(MARIVEL_SOURCE_DIR) + "/content/backend";
    // A fixed seed makes the server's random results the same in each run.
    settings.RandomSeed = 7;
    settings.VerifyReceipt = store::ReceiptSigner::Verifier("shared-test-key");
    server = std::make_shared<pf::LocalServer>(settings);
    client = std::make_shared<pf::PlayFabClient>(server);
    pf::LoginWithCustomIDRequest login;
    login.CustomId = "buyer";
    login.CreateAccount = true;
    // No callbacks are passed; the frames run next give the login time to finish before anything
    // else uses the client.
    client->LoginWithCustomID(login, nullptr, nullptr);
    RunFrames();
    // Listening starts after the login, so the login call is not in the log that the tests search.
    backendtest::Listen(*client, sent);
    Marivel::PlayFabApi::SetClient(client);
    store::StorePurchasing::SetReceiptSigner(store::ReceiptSigner::Signer("shared-test-key"));
    // EXPECT rather than ASSERT, because ASSERT returns from the function and does not compile in
    // a constructor.
    EXPECT_EQ(
        store::StorePurchasing::LoadStoreProducts(std::string(MARIVEL_SOURCE_DIR) + "/content/store/products.json"), 4);
    manager = InAppProductManager::FromJson(
        ReadFile(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Title_Data/InAppProductManager.json"));
  }

  int Gems() {
    // Stays at -1 if no answer comes, so a lost call shows up as an impossible balance rather than
    // as zero gems.
    int gems = -1;
    client->GetUserInventory(
        {}, [&](const pf::GetUserInventoryResult& r) { gems = r.VirtualCurrency.at("HC"); }, nullptr);
    RunFrames();
    return gems;
  }

  void Ready() {
    bool ready = false;
    manager->GetProducts([&](const InAppProductManager::Products&) { ready = true; });
    RunFrames();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(ready);
  }

  // The purchase as the store hands it over, with a receipt signed by `key`.
  store::Product Receipt(const std::string& productId, const std::string& orderId, const std::string& key) {
    store::Product product = *store::StorePurchasing::FindProduct(productId);
    // The receipt is nested text: the order is dumped to a string, that string and its signature
    // are dumped into Payload, and Payload goes into the receipt. The signature covers the exact
    // characters of `json`, so the order is dumped once and the same string is both signed and
    // sent.
    const std::string json = nlohmann::json{{"orderId", orderId}, {"productId", productId}}.dump();
    const std::string payload =
        nlohmann::json{{"json", json}, {"signature", store::ReceiptSigner::Sign(key, json)}}.dump();
    product.receipt = nlohmann::json{{"Store", "GooglePlay"}, {"Payload", payload}}.dump();
    return product;
  }
};

TEST(InAppProductManager, ListsProducts) {
  Purchases purchases;
  ASSERT_NE(purchases.manager, nullptr);
  std::optional<InAppProductManager::Products> listed;
  int answers = 0;
  // Both calls come before any frame has run, so the two callers wait for the same initialization.
  purchases.manager->GetProducts([&](const InAppProductManager::Products& products) { listed = products; });
  purchases.manager->GetProducts([&](const InAppProductManager::Products&) { ++answers; });
  RunFrames();
  ASSERT_TRUE(listed.has_value());
  // Both waiting callers are answered once; their one-shot handlers are gone.
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(purchases.manager->OnInitializedEvent.HasHandlers());
  // No frames run between this call and the check, so the count can reach 2 only if the callback
  // is invoked inside GetProducts.
  purchases.manager->GetProducts([&](const InAppProductManager::Products&) { ++answers; });
  EXPECT_EQ(answers, 2) << "answered at once when the store is ready";
  ASSERT_EQ(listed->size(), 4u);
  for (const auto& product : *listed) {
    EXPECT_TRUE(product.IsRealMoneyItem) << product.Id;
    EXPECT_TRUE(product.AvailableToPurchase) << product.Id;
    EXPECT_NE(product.GetPriceString().find("USD"), std::string::npos) << product.Id;
  }
}

TEST(InAppProductManager, GrantsOnce) {
  Purchases purchases;
  purchases.Ready();
  const int before = purchases.Gems();
  purchases.manager->BuyProductID("7202");
  RunFrames();
  RunFrames();
  EXPECT_EQ(purchases.Gems(), before + 450);
  EXPECT_TRUE(store::StorePurchasing::PendingPurchases().empty());
  const auto& bodies = purchases.sent.bodies;
  // The log keeps endpoints and bodies in two parallel lists, so the position of the endpoint is
  // also the index of its body.
  const auto validation =
      std::find(purchases.sent.endpoints.begin(), purchases.sent.endpoints.end(), "ValidateGooglePlayPurchase");
  ASSERT_NE(validation, purchases.sent.endpoints.end());
  const auto& body = bodies[static_cast<std::size_t>(validation - purchases.sent.endpoints.begin())];
  // The server gets the price in cents, 499, while the attribution event below carries the same
  // price as the text "4.99".
  EXPECT_EQ(body["PurchasePrice"], 499);
  EXPECT_EQ(body["CurrencyCode"], "USD");
  const auto& events = platform::attribution::AttributionClient::Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().name, "af_purchase");
  EXPECT_EQ(events.back().values.at("af_revenue"), "4.99");

  // The same receipt again (a replay, or a second device) grants nothing.
  purchases.manager->ProcessPurchase(purchases.Receipt("7201", "ORDER-1", "shared-test-key"));
  RunFrames();
  const int once = purchases.Gems();
  EXPECT_EQ(once, before + 450 + 80);
  // Same order id, same signature: the receipt is genuine, and only the order having been used
  // already can stop a second grant.
  purchases.manager->ProcessPurchase(purchases.Receipt("7201", "ORDER-1", "shared-test-key"));
  RunFrames();
  EXPECT_EQ(purchases.Gems(), once);
}

TEST(InAppProductManager, FailedStaysPending) {
  Purchases purchases;
  purchases.Ready();
  const int before = purchases.Gems();
  // Makes the server fail a single call, so the validation is lost and the retry after it can go
  // through.
  purchases.server->FailNextCalls(1);
  purchases.manager->BuyProductID("7203");
  RunFrames();
  EXPECT_EQ(purchases.Gems(), before);
  // The purchase has to remain with the store. If it were confirmed here, nothing would be left to
  // validate again and the buyer would have paid for nothing.
  EXPECT_EQ(store::StorePurchasing::PendingPurchases(), std::vector<std::string>{"7203"});
  // Reconnecting takes up the pending purchase without another BuyProductID, and the 1000 gems
  // arrive then.
  purchases.Reconnect();
  RunFrames();
  EXPECT_EQ(purchases.Gems(), before + 1000);
  EXPECT_TRUE(store::StorePurchasing::PendingPurchases().empty());
}

TEST(InAppProductManager, BadReceipts) {
  Purchases purchases;
  purchases.Ready();
  const int before = purchases.Gems();
  // The receipt is well formed but signed with a key that the server does not check against, so no
  // gems may follow.
  EXPECT_EQ(purchases.manager->ProcessPurchase(purchases.Receipt("7203", "ORDER-F", "another-key")),
            store::PurchaseProcessingResult::Pending);
  RunFrames();
  // Each text breaks at another depth: the receipt itself, the text inside Payload, a Payload that
  // is a number, and an inner `json` that is a number with no signature beside it.
  for (const std::string receipt :
       {"not json", R"({"Payload": "{broken"})", R"({"Payload": 5})", R"({"Payload": "{\"json\": 1}"})"}) {
    store::Product product = *store::StorePurchasing::FindProduct("7203");
    product.receipt = receipt;
    // Pending is the answer for unreadable receipts too, so a parse error must neither escape as
    // an exception nor confirm the purchase.
    EXPECT_EQ(purchases.manager->ProcessPurchase(product), store::PurchaseProcessingResult::Pending) << receipt;
  }
  RunFrames();
  EXPECT_EQ(purchases.Gems(), before);
}

TEST(InAppProductManager, BuyOnlyLogs) {
  Purchases purchases;
  engine::LogCapture log;
  // Has to come before Ready: the first attempt meets a store that is not initialized, and the
  // second, with an unknown id, one that is.
  purchases.manager->BuyProductID("7202");
  purchases.Ready();
  purchases.manager->BuyProductID("9999");
  RunFrames();
  EXPECT_TRUE(backendtest::HasLine(log, engine::LogLevel::Info, "BuyProductID FAIL. Not initialized."));
  EXPECT_TRUE(backendtest::HasLine(log, engine::LogLevel::Info, "either is not found or is not available"));
  // An attempt that was turned away must not be reported as revenue.
  EXPECT_TRUE(platform::attribution::AttributionClient::Events().empty());
}

TEST(InAppProductManager, Cents) {
  // 2.99 and 4.99 have no exact binary form, so cutting off the fraction after multiplying by 100
  // could lose a cent. 0.1 + 0.2 lies slightly above 0.3 and still has to give 30.
  EXPECT_EQ(InAppProductManager::MinorUnits(2.99), 299u);
  EXPECT_EQ(InAppProductManager::MinorUnits(4.99), 499u);
  EXPECT_EQ(InAppProductManager::MinorUnits(0.1 + 0.2), 30u);
  // The result is unsigned, so a negative price is held at 0 instead of wrapping round to a huge
  // amount.
  EXPECT_EQ(InAppProductManager::MinorUnits(-1.0), 0u);
}

} // namespace
