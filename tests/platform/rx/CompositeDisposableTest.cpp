/*
 * Checks the two owners of disposables: a set that disposes its members together, and a serial
 * holder that keeps one at a time. Counters in the dispose actions show when each member is
 * released, and a pending timer shows that disposal really cancels work.
 */
#include "platform/rx/CompositeDisposable.h"

#include "engine/core/Engine.h"
#include "platform/rx/ActionDisposable.h"
#include "platform/rx/MainThreadScheduler.h"
#include "platform/rx/SerialDisposable.h"

#include <gtest/gtest.h>

namespace platform::rx {
namespace {

TEST(CompositeDisposableTest, DisposesEveryMemberAndWhatIsAddedAfterwards) {
  int fired = 0;
  int disposed = 0;
  CompositeDisposable set;
  set.Add(MainThreadScheduler::Schedule(0.1f, [&] { ++fired; }));
  set.Add(ActionDisposable::Create([&] { ++disposed; }));
  // A null member is accepted but not stored, which is why Count is 2 after three calls to Add.
  set.Add(nullptr);
  EXPECT_EQ(set.Count(), 2);
  set.Dispose();
  set.Dispose();
  EXPECT_EQ(disposed, 1);
  // Once disposed, the set stays closed: a late member is disposed inside Add and never stored, so
  // nothing leaks and Count stays 0.
  set.Add(ActionDisposable::Create([&] { ++disposed; }));
  EXPECT_EQ(disposed, 2);
  EXPECT_EQ(set.Count(), 0);
  engine::Engine::Advance(1.0f);
  EXPECT_EQ(fired, 0);
}

TEST(CompositeDisposableTest, ClearKeepsTheSetUsableAndDestructionDisposes) {
  int disposed = 0;
  {
    CompositeDisposable set;
    set.Add(ActionDisposable::Create([&] { ++disposed; }));
    set.Clear();
    EXPECT_EQ(disposed, 1);
    set.Add(ActionDisposable::Create([&] { ++disposed; }));
    EXPECT_EQ(disposed, 1);
  }
  EXPECT_EQ(disposed, 2);
}

TEST(CompositeDisposableTest, SerialDisposableDisposesThePreviousOnSet) {
  int first = 0;
  int second = 0;
  SerialDisposable serial;
  serial.Set(ActionDisposable::Create([&] { ++first; }));
  serial.Set(ActionDisposable::Create([&] { ++second; }));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  serial.Dispose();
  EXPECT_EQ(second, 1);
}

} // namespace
} // namespace platform::rx
