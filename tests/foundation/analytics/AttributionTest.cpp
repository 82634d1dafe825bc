/*
 * Drives the two attribution loggers and reads the outcome back from the platform side.
 * AttributionClient and PublisherService are queried through static functions, so the loggers need
 * no injected fakes.
 */
#include "foundation/analytics/AppsFlyerLogger.h"
#include "foundation/analytics/AttributionSettings.h"
#include "foundation/analytics/ZelkorLogger.h"

#include "platform/attribution/AttributionClient.h"
#include "platform/attribution/PublisherService.h"

#include <gtest/gtest.h>

namespace Marivel::Analytics {
namespace {

using platform::attribution::AttributionClient;
using platform::attribution::PublisherService;

TEST(AttributionTest, AttributionClientIsToldThePlayerAndStartedInDebugOutsideRelease) {
  // The keys go in before Initialize, which receives only the player id; the developer key
  // compared below can come from nowhere else.
  AttributionSettings::Set({"devkey0123456789abcdef", "123", "secret", "12345678901234567890"});
  AppsFlyerLogger().Initialize("PF-1");
  EXPECT_EQ(AttributionClient::CustomerUserId(), "PF-1");
  EXPECT_TRUE(AttributionClient::DevKeyMatches("devkey0123456789abcdef"));
  EXPECT_TRUE(AttributionClient::IsDebug());
  EXPECT_TRUE(AttributionClient::IsStarted());
  EXPECT_EQ(AttributionClient::CallbackObjectName(), "AppsFlyerTrackerCallbacks");
}

TEST(AttributionTest, LoginStartsThePublisherOnceAndRegistersOnlyUnknownUsers) {
  ZelkorLogger::Login("PF-1");
  EXPECT_EQ(PublisherService::StartServiceCount(), 1);
  // From here the service reports the player as known. The second login must therefore add a
  // "login" call and no "registration", which leaves 1 registration and 2 logins.
  PublisherService::SetKnownUser(true);
  ZelkorLogger::Login("PF-1");
  EXPECT_EQ(PublisherService::StartServiceCount(), 1);
  const auto& calls = PublisherService::Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "registration"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "login"), 2);
}

} // namespace
} // namespace Marivel::Analytics
