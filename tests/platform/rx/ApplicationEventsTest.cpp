/*
 * Checks that pause, focus and quit events reach subscribers inside the raising call, with no
 * engine tick, and stop once their handles are disposed. Subscribers sit behind static functions,
 * so they stay registered until disposed or dropped by Reset.
 */
#include "platform/rx/ApplicationEvents.h"

#include "platform/rx/CompositeDisposable.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::rx {
namespace {

TEST(ApplicationEventsTest, SubscribersGetPauseFocusAndQuitUntilDisposed) {
  std::vector<bool> pauses;
  std::vector<bool> focus;
  int quits = 0;
  CompositeDisposable subscriptions;
  subscriptions.Add(ApplicationEvents::OnApplicationPause([&](bool p) { pauses.push_back(p); }));
  subscriptions.Add(ApplicationEvents::OnApplicationFocus([&](bool f) { focus.push_back(f); }));
  subscriptions.Add(ApplicationEvents::OnApplicationQuit([&] { ++quits; }));
  ApplicationEvents::Pause(true);
  ApplicationEvents::Pause(false);
  ApplicationEvents::Focus(false);
  ApplicationEvents::Quit();
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(focus, (std::vector<bool>{false}));
  EXPECT_EQ(quits, 1);
  // One Dispose ends all three subscriptions. The later Pause and Quit must leave the totals at 2
  // and 1.
  subscriptions.Dispose();
  ApplicationEvents::Pause(true);
  ApplicationEvents::Quit();
  EXPECT_EQ(pauses.size(), 2u);
  EXPECT_EQ(quits, 1);
}

TEST(ApplicationEventsTest, StaleHandleFromBeforeAResetLeavesNewSubscribersAlone) {
  auto stale = ApplicationEvents::OnApplicationQuit([] {});
  ApplicationEvents::Reset();
  int quits = 0;
  auto fresh = ApplicationEvents::OnApplicationQuit([&] { ++quits; });
  // The old handle must not match the new subscriber. If it removed that entry instead, quits
  // would stay at 0.
  stale->Dispose();
  ApplicationEvents::Quit();
  EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace platform::rx
