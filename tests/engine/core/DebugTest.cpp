/*
 * Tests the log switch together with its capture, and the queue that carries work from other
 * threads to the thread that drains it. Posted callbacks wait until Drain runs them in order, and
 * whatever they throw ends up in the log.
 */
#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace engine;

TEST(Debug, CaptureSeesLevelsAndSwitchSilencesEverything) {
  LogCapture capture;
  Debug::Log("one");
  Debug::LogWarning("two");
  Debug::LogError("three");
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "one"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "two"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "three"));
  EXPECT_FALSE(capture.Contains(LogLevel::Info, "three"));

  Debug::SetEnabled(false);
  Debug::LogError("hidden");
  EXPECT_FALSE(capture.Contains("hidden"));
}

TEST(MainThreadQueue, RunsPostedWorkInOrderAndSurvivesAThrowingCallback) {
  LogCapture capture;
  std::vector<int> order;
  std::thread worker([&] {
    MainThreadQueue::Post([&] { order.push_back(1); });
    MainThreadQueue::Post([] { throw std::runtime_error("boom"); });
    MainThreadQueue::Post([&] { order.push_back(3); });
  });
  // Joining first guarantees that all three posts are queued before Drain, so the count and order
  // are fixed.
  worker.join();
  // The throwing callback counts as run: three are drained although only 1 and 3 reach the vector.
  EXPECT_EQ(MainThreadQueue::Drain(), 3);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Exception in main-thread callback: boom"));
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
  int ran = 0;
  MainThreadQueue::Post([&] {
    ++ran;
    // Posted from inside a drain, so it runs in the second Drain and lifts ran from 1 to 2.
    MainThreadQueue::Post([&] { ++ran; });
  });
  MainThreadQueue::Drain();
  EXPECT_EQ(ran, 1);
  MainThreadQueue::Drain();
  EXPECT_EQ(ran, 2);
}
