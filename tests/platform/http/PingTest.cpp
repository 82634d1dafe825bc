/*
 * Checks two ways a ping gets its answer: from the engine's reachability setting, after a
 * simulated round trip counted in frame time, or from a real TCP connect that needs no frames. The
 * probe settings are static, so each test sets them before constructing its Ping.
 */
#include "platform/http/Ping.h"

#include "engine/core/Engine.h"
#include "engine/platform/NetworkInfo.h"

#include "tests/platform/http/LoopbackServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using platform::http::Ping;
using platform::http::PingProbe;

TEST(PingTest, ReachabilityFactAnswersAfterTheRoundTripInRealTime) {
  Ping::SetFactRoundTrip(std::chrono::milliseconds(100));
  Ping ping("8.8.8.8");
  EXPECT_FALSE(ping.IsDone());
  EXPECT_EQ(ping.Time(), -1);
  engine::Engine::Tick(0.05f);
  EXPECT_FALSE(ping.IsDone());
  // The ticks add up to 0.11 s, past the 100 ms round trip; Time still reports the configured 100,
  // not 110.
  engine::Engine::Tick(0.06f);
  ASSERT_TRUE(ping.IsDone());
  EXPECT_EQ(ping.Time(), 100);
  ping.DestroyPing();
  EXPECT_FALSE(ping.IsDone());
}

TEST(PingTest, WithoutANetworkThePingNeverAnswers) {
  engine::NetworkInfo::SetReachability(engine::NetworkReachability::NotReachable);
  Ping ping("8.8.8.8");
  engine::Engine::Advance(6.0f, 0.1f);
  EXPECT_FALSE(ping.IsDone());
  EXPECT_EQ(ping.Time(), -1);
}

TEST(PingTest, TcpConnectProbeAnswersForAListeningPortAndFailsForAClosedOne) {
  LoopbackServer server;
  const int openPort = server.Port();
  const int closedPort = LoopbackServer::ClosedPort();

  Ping::SetProbe(PingProbe::TcpConnect);
  Ping::SetTcpTimeout(std::chrono::milliseconds(2000));
  struct Case {
    int port;
    bool answered;
  };
  for (const Case c : {Case{openPort, true}, Case{closedPort, false}}) {
    SCOPED_TRACE(c.port);
    Ping::SetTcpPort(c.port);
    Ping ping("127.0.0.1");
    // Sleeps without ticking, for at least 400 x 5 ms = 2 s.
    for (int i = 0; i < 400 && !ping.IsDone(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A failed probe is also done; only Time, at -1, tells it from an answer.
    ASSERT_TRUE(ping.IsDone());
    EXPECT_EQ(ping.Time() >= 0, c.answered);
  }
  Ping named("not-an-address");
  for (int i = 0; i < 400 && !named.IsDone(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(named.IsDone());
  EXPECT_EQ(named.Time(), -1);
}

} // namespace
