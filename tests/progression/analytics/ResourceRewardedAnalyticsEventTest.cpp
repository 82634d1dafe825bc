/*
 * Sends three rewards through the analytics dispatcher and looks at which of them arrive and with
 * what payload. The account comes first, because the payload carries its inventory balance as well
 * as the amount gained.
 */
#include "progression/analytics/ResourceRewardedAnalyticsEvent.h"

#include "foundation/analytics/AnalyticsSenderEvents.h"
#include "foundation/events/EventHolder.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel::Analytics {
namespace {

using Json = Common::Serialization::Json;

TEST(ResourceRewardedAnalyticsEventTest, CatalogRewardsAreSentWithTheNewBalanceAndCurrenciesAreNot) {
  Testing::SetUpDancerCatalog();
  auto account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
  account->Inventory.AddItem("i1", "300", 4);
  std::vector<Json> sent;
  Common::EventsSystem::EventHolder<AnalyticsSenderEvents>::Dispatcher()
      .AddListener<AnalyticsEventType, std::string, bool, Json>(
          AnalyticsSenderEvents::SendEvent,
          [&](AnalyticsEventType, const std::string&, bool, const Json& data) { sent.push_back(data); });

  ResourceRewardedAnalyticsEvent(GameLevelReward("sc", 50, ResourceSource::Story)).Send();
  const ResourceRewardedAnalyticsEvent tickets(ResourceSource::Market, "TC", 2);
  EXPECT_EQ(tickets.EventData()->at("item_name"), "TC");
  tickets.Send();
  ResourceRewardedAnalyticsEvent(ResourceSource::DailyQuest, "300", 1).Send();
  // Three sends give two events: the "sc" currency reward is dropped, so index 0 is TC and index 1
  // is item 300.
  ASSERT_EQ(sent.size(), 2u);
  // Sending grants nothing, so the balance stays at the 4 added above although the income is 1.
  // Comparing text also pins the key order.
  EXPECT_EQ(
      sent[1].dump(),
      R"({"item_source":"DailyQuest","item_name":"CATALOG_ITEM_300_DISPLAYNAME","item_income_amount":1,"item_amount":4})");
}

} // namespace
} // namespace Marivel::Analytics
