/*
 * Checks that an event stays usable when its handlers change the subscriber list or throw while it
 * is being raised.
 */
#include "foundation/common/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(CommonEvent, HandlersChangedDuringInvokeFollowTheSnapshotRules) {
  Common::Event<int> event;
  std::vector<std::string> calls;
  int second = 0;
  int added = 0;
  // The id in second is captured by reference because it is assigned only after this handler is
  // added. During the call "second" is removed before its turn and "late" is added too late to
  // run, which leaves two subscribers.
  event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Remove(second);
    added = event.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });

  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  EXPECT_EQ(event.SubscriberCount(), 2);
  EXPECT_NE(added, 0);
}

TEST(CommonEvent, AThrowingHandlerDoesNotStopTheOthers) {
  engine::LogCapture capture;
  Common::Event<> event;
  int ran = 0;
  event.Add([] { throw std::runtime_error("handler broke"); });
  event.Add([&] { ++ran; });
  // The exception is logged and does not reach the caller.
  event.Invoke();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Exception in event handler: handler broke"));
  event.Clear();
  EXPECT_FALSE(event.HasSubscribers());
}
