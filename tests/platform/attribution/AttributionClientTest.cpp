/*
 * Runs the attribution client from setup to a sent event, then checks the recorded event and scans
 * the log for the developer key.
 */
#include "platform/attribution/AttributionClient.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

namespace {

using platform::attribution::AttributionClient;

TEST(AttributionClientTest, RecordsEventsAndNeverLogsTheDevKey) {
  // Capturing starts before the key is first handed over, and debug mode is switched on, so the
  // scan covers the setup, start and event calls.
  engine::LogCapture log;
  const std::string key = "Xq3LxcfvbZspKby2238228";
  AttributionClient::SetDevKey(key);
  AttributionClient::SetCustomerUserId("PF123");
  AttributionClient::SetIsDebug(true);
  AttributionClient::Start(key, "AppsFlyerTrackerCallbacks");
  AttributionClient::SendEvent("af_purchase", {{"af_revenue", "4.99"}, {"af_currency", "EUR"}});
  EXPECT_TRUE(AttributionClient::IsStarted());
  EXPECT_TRUE(AttributionClient::DevKeyMatches(key));
  ASSERT_EQ(AttributionClient::Events().size(), 1u);
  EXPECT_EQ(AttributionClient::Events()[0].values.at("af_revenue"), "4.99");
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find(key), std::string::npos) << entry.text;
  }
}

} // namespace
