/*
 * Checks store, catalog and purchase calls against two kinds of backend: a scripted one that
 * records what was sent, and a local server that really answers. Together the tests fix the rule
 * for failed calls: a read is kept and replayed after a reconnect, while a purchase is reported to
 * its caller and dropped, since a replay could buy twice.
 */
#include "backend/economy/PlayFabEconomyManager.h"

#include "tests/backend/requests/BackendTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using backendtest::RunFrames;
using namespace platform::playfab;

TEST(PlayFabEconomyManager, StoresAreNamedAfterTheCategoryInTheCatalogVersion) {
  backendtest::ScriptedBackend backend;
  PlayFabEconomyManager::SetCatalogName("Items");
  // No callback is needed, as only the outgoing request is examined. Its whole body is compared,
  // so an extra field would fail too.
  PlayFabEconomyManager::GetStore(MarketCategory::DanceValley, nullptr);
  RunFrames();
  ASSERT_EQ(backend.sent.bodies.size(), 1u);
  EXPECT_EQ(backend.sent.bodies[0], nlohmann::json({{"CatalogVersion", "Items"}, {"StoreId", "DanceValley"}}));
}

TEST(PlayFabEconomyManager, FailedPurchaseIsReportedOnceAndNeverReplayed) {
  backendtest::ScriptedBackend backend;
  backend.server->failNext = 1;
  int bought = 0;
  std::vector<PlayFabErrorCode> errors;
  PlayFabEconomyManager::PurchaseItem(
      "300", MarketCategory::Market, "SC", 100, [&bought](const PurchaseItemResult&) { ++bought; },
      [&errors](const PlayFabError& error) { errors.push_back(error.Error); });
  RunFrames();
  // The second round of frames gives a wrongly queued replay the time to show up in the counts
  // below.
  RunFrames();
  EXPECT_EQ(errors, (std::vector<PlayFabErrorCode>{PlayFabErrorCode::ServiceUnavailable}));
  EXPECT_EQ(backend.OpenPopups(), 0);
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(backend.sent.endpoints.size(), 1u);
  EXPECT_EQ(PlayFabCallManager::PendingCount(), 0u);
}

TEST(PlayFabEconomyManager, CatalogReadWithoutServiceIsReplayedAfterReconnect) {
  backendtest::LocalBackend backend;
  PlayFabEconomyManager::SetCatalogName("Items");
  backend.server->FailNextCalls(1);
  int answers = 0;
  std::size_t items = 0;
  int failures = 0;
  PlayFabEconomyManager::GetItemsCatalog(
      [&](const GetCatalogItemsResult& result) {
        ++answers;
        items = result.Catalog.size();
      },
      [&failures](const PlayFabError&) { ++failures; });
  RunFrames();
  // Neither callback may run yet: the failed read is held back until Reconnect, which then
  // delivers one answer.
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(failures, 0);
  backend.Reconnect();
  EXPECT_EQ(answers, 1);
  EXPECT_GT(items, 0u);
  EXPECT_EQ(failures, 0);
}

TEST(PlayFabEconomyManager, PurchaseOnTheServerGrantsTheItem) {
  backendtest::LocalBackend backend;
  PlayFabEconomyManager::SetCatalogName("Items");
  std::optional<StoreItem> offer;
  PlayFabEconomyManager::GetStore(MarketCategory::Market, [&offer](const GetStoreItemsResult& store) {
    for (const auto& item : store.Store) {
      // Keeps the first item that costs at most 500 SC. The purchase below passes on the price
      // read here, so the test does not depend on particular store contents.
      if (!offer && item.VirtualCurrencyPrices.count("SC") && item.VirtualCurrencyPrices.at("SC") <= 500) offer = item;
    }
  });
  RunFrames();
  ASSERT_TRUE(offer.has_value());
  std::vector<std::string> granted;
  PlayFabEconomyManager::PurchaseItem(
      offer->ItemId, MarketCategory::Market, "SC", static_cast<int>(offer->VirtualCurrencyPrices.at("SC")),
      [&granted](const PurchaseItemResult& result) {
        for (const auto& item : result.Items) granted.push_back(item.ItemId);
      },
      nullptr);
  RunFrames();
  EXPECT_FALSE(granted.empty());
}

} // namespace
