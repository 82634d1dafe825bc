/*
 * Tests the lifetime rules between a signal and its connections. A connection owns its handler's
 * place in the signal and removes it when dropped or disconnected, even while the signal is being
 * raised. Either side may die first.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(Signal, AConnectionRemovesItsHandlerWhenDropped) {
  engine::Signal<int> signal;
  int seen = 0;
  {
    engine::Connection connection = signal.Connect([&](int v) { seen += v; });
    signal.Invoke(2);
    EXPECT_TRUE(connection.Connected());
  }
  signal.Invoke(5);
  // Only the 2 was added; the 5 came after the connection had left its scope.
  EXPECT_EQ(seen, 2);
  EXPECT_FALSE(signal.HasHandlers());
}

TEST(Signal, ConnectionsOutliveTheirSignalAndFollowAMove) {
  engine::Connection early;
  int seen = 0;
  {
    engine::Signal<> first;
    early = first.Connect([&] { ++seen; });
    // The handler moves along, and early must now disconnect it from the new signal.
    engine::Signal<> moved(std::move(first));
    moved.Invoke();
    early.Disconnect();
    moved.Invoke();
    early = moved.Connect([&] { ++seen; });
  }
  EXPECT_FALSE(early.Connected());
  // The signal is gone by now, so this must do nothing.
  early.Disconnect();
  EXPECT_EQ(seen, 1);
}

TEST(Signal, AConnectionDroppedWhileRaisedStopsAHandlerNotYetRun) {
  engine::Signal<> signal;
  std::vector<std::string> calls;
  // Optional, so the first handler can capture it before it is filled and drop it later.
  std::optional<engine::Connection> second;
  auto first = signal.Connect([&] {
    calls.push_back("first");
    second.reset();
  });
  second = signal.Connect([&] { calls.push_back("second"); });
  signal.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(Signal, ACopyKeepsItsOwnHandlers) {
  engine::Signal<> original;
  int seen = 0;
  original.Add([&] { ++seen; });
  engine::Signal<> copy = original;
  // Clears only the original's list; the copy still calls its handler, giving one call in total.
  original.Clear();
  copy.Invoke();
  original.Invoke();
  EXPECT_EQ(seen, 1);
}

TEST(Signal, AHandlerMayEndItsOwnConnectionWhileItRuns) {
  engine::Signal<> signal;
  auto captured = std::make_shared<std::string>("still here");
  std::string seen;
  engine::Connection connection;
  connection = signal.Connect([&, captured] {
    connection.Disconnect();
    // The captures are still alive after the handler removed itself.
    seen = *captured;
  });
  // Leaves the handler's capture as the sole owner of the string, so freeing the handler while it
  // runs would destroy the text it is about to read.
  captured.reset();
  signal.Invoke();
  signal.Invoke();
  EXPECT_EQ(seen, "still here");
  EXPECT_FALSE(signal.HasHandlers());
}
