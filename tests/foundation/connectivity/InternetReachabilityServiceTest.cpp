/*
 * Checks how internet reachability is found by repeated pings and reported to listeners. The tests
 * set the state of a simulated network, advance time by hand, and read the answer from the service
 * or from the inspector component that does the pinging. A change event is expected only when the
 * answer differs from the one before, while a forced check calls back in any case. The last test
 * covers the choice of the local address.
 */
#include "engine/platform/Application.h"
#include "foundation/connectivity/InternetReachabilityService.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/platform/NetworkInfo.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/connectivity/IPManager.h"
#include "foundation/connectivity/PingInternetInspector.h"
#include "platform/http/Ping.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::HeadlessDriver;
using engine::NetworkInfo;
using engine::NetworkReachability;
using Marivel::InternetReachabilityService;
using Marivel::PingInternetInspector;

// Looks the inspector up by object name on each call, so it gives null while no such object
// exists.
PingInternetInspector* Inspector() {
  engine::GameObject* object = HeadlessDriver::Find("PingInternetInspector");
  return object != nullptr ? object->GetComponent<PingInternetInspector>() : nullptr;
}

TEST(InternetReachabilityService, OfflineStaysFalseWithoutAChange) {
  NetworkInfo::SetReachability(NetworkReachability::NotReachable);
  int changes = 0;
  InternetReachabilityService::OnReachabilityChangeEvent().Add([&] { ++changes; });
  HeadlessDriver::Step(4.0f);
  EXPECT_FALSE(InternetReachabilityService::IsInternetReachable());
  EXPECT_EQ(changes, 0);
  ASSERT_NE(Inspector(), nullptr);
  // At least one attempt has been made, so the false above is the result of a check and not merely
  // the starting value.
  EXPECT_GE(Inspector()->CurrentAttempt(), 1);
}

TEST(InternetReachabilityService, GoingOnlineIsReportedOnce) {
  NetworkInfo::SetReachability(NetworkReachability::NotReachable);
  engine::LogCapture log;
  int changes = 0;
  InternetReachabilityService::OnReachabilityChangeEvent().Add([&] { ++changes; });
  HeadlessDriver::Step(1.0f);

  NetworkInfo::SetReachability(NetworkReachability::Reachable);
  // 3.5 s leave time for the next check of the running loop to see the network.
  HeadlessDriver::Step(3.5f);
  EXPECT_TRUE(InternetReachabilityService::IsInternetReachable());
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Internet reachability changed. Status: True"));
  // Later checks give the same answer and must not raise the event again.
  HeadlessDriver::Step(7.0f);
  EXPECT_EQ(changes, 1);
}

// The limit lies between the first two cases: an answer after 4.9 s counts and one after 5.1 s
// does not.
TEST(InternetReachabilityService, TheAnswerLimitCountsRealTime) {
  struct Case {
    int roundTripMs;
    bool reachable;
  };
  for (const Case c : {Case{4900, true}, Case{5100, false}, Case{6000, false}}) {
    // Service, time scale and ping settings are static, so each case starts with a reset. It has
    // to come first, or it would wipe the settings made below.
    engine::StaticResets::RunAll();
    engine::Application::SetDebugBuild(true);
    // A paused game (time scale 0) must still learn that the ping did not answer.
    engine::Time::SetTimeScale(0.0f);
    platform::http::Ping::SetFactRoundTrip(std::chrono::milliseconds(c.roundTripMs));
    InternetReachabilityService::Initialize();
    // After 5.5 s the 5.1 s ping has answered too late and the 6 s ping has not answered at all;
    // both must read as unreachable. Steps of 0.05 s are finer than the 0.1 s between a case and
    // the limit.
    HeadlessDriver::Step(5.5f, 0.05f);
    ASSERT_NE(Inspector(), nullptr);
    EXPECT_EQ(Inspector()->IsInternetReachable(), c.reachable) << c.roundTripMs;
    EXPECT_EQ(InternetReachabilityService::IsInternetReachable(), c.reachable) << c.roundTripMs;
  }
}

TEST(InternetReachabilityService, AForcedCheckCallsBackAndTheLoopGoesOn) {
  NetworkInfo::SetReachability(NetworkReachability::NotReachable);
  InternetReachabilityService::Initialize();
  HeadlessDriver::Step(0.5f);
  NetworkInfo::SetReachability(NetworkReachability::Reachable);
  int callbacks = 0;
  InternetReachabilityService::ForceCheckReachability([&] { ++callbacks; });
  // Asked again before any frame has run; both callbacks must still be called.
  InternetReachabilityService::ForceCheckReachability([&] { ++callbacks; });
  HeadlessDriver::Step(0.5f);
  EXPECT_EQ(callbacks, 2);
  EXPECT_TRUE(InternetReachabilityService::IsInternetReachable());

  // Subscribed only after the switch to online, so the single change counted is the later loss of
  // the network, noticed by the regular loop after the forced checks.
  int changes = 0;
  InternetReachabilityService::OnReachabilityChangeEvent().Add([&] { ++changes; });
  NetworkInfo::SetReachability(NetworkReachability::NotReachable);
  HeadlessDriver::Step(3.5f);
  EXPECT_FALSE(InternetReachabilityService::IsInternetReachable());
  EXPECT_EQ(changes, 1);
}

TEST(IPManager, ReportsTheLastAddressOfTheChosenFamily) {
  // The list holds two IPv4 addresses so that taking the first instead of the last would show.
  NetworkInfo::SetLocalAddresses({{engine::AddressFamily::IPv4, "10.0.0.2"},
                                  {engine::AddressFamily::IPv6, "fe80::1"},
                                  {engine::AddressFamily::IPv4, "192.168.1.5"}});
  NetworkInfo::SetSupportsIPv6(true);
  EXPECT_EQ(Marivel::IPManager::GetIP(), "192.168.1.5");
  NetworkInfo::SetSupportsIPv6(false);
  EXPECT_EQ(Marivel::IPManager::GetIP(), "fe80::1");
  // With no addresses the result is an empty string, not an error.
  NetworkInfo::SetLocalAddresses({});
  EXPECT_EQ(Marivel::IPManager::GetIP(), "");
}

} // namespace
