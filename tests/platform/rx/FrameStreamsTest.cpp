/*
 * Checks per-frame callbacks and polled value watches, both driven by engine ticks. A subscription
 * starts with the next frame and lasts until its handle is disposed or the object it is bound to
 * is destroyed. A value watch differs in reporting its first value during the subscribing call.
 */
#include "platform/rx/FrameStreams.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::rx {
namespace {

using engine::Engine;

TEST(FrameStreamsTest, EveryUpdateRunsEachFrameFromTheNextOneEvenAtTimeScaleZero) {
  int frames = 0;
  auto handle = FrameStreams::EveryUpdate([&] { ++frames; });
  EXPECT_EQ(frames, 0);
  engine::Time::SetTimeScale(0.0f);
  Engine::Tick(0.016f);
  Engine::Tick(0.016f);
  EXPECT_EQ(frames, 2);
  handle->Dispose();
  Engine::Tick(0.016f);
  EXPECT_EQ(frames, 2);
}

TEST(FrameStreamsTest, BoundSubscriptionEndsWhenItsObjectIsDestroyedNotWhenDeactivated) {
  int frames = 0;
  auto* owner = engine::GameObject::Create("Owner");
  auto handle = FrameStreams::EveryUpdate([&] { ++frames; }, owner);
  owner->SetActive(false);
  Engine::Tick(0.016f);
  EXPECT_EQ(frames, 1);
  engine::Object::Destroy(owner);
  Engine::Tick(0.016f); // the destroy lands at the end of this frame
  Engine::Tick(0.016f);
  Engine::Tick(0.016f);
  // The count is 2: one call while the owner was inactive and one in the frame that carried out
  // the destroy. The last two ticks add nothing.
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(FrameStreams::SubscriptionCount(), 0);
}

TEST(FrameStreamsTest, ValueWatchReportsAtOnceThenOncePerFrameWithAChange) {
  int value = 120;
  std::vector<int> seen;
  auto handle = FrameStreams::EveryValueChanged<int>([&] { return value; }, [&](const int& v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{120}));
  value = 95;
  // Changing the variable alone reports nothing, because the watch only sees it when the next
  // frame polls.
  EXPECT_EQ(seen.size(), 1u);
  Engine::Tick(0.016f);
  EXPECT_EQ(seen, (std::vector<int>{120, 95}));
  // Several changes inside one frame report once, with the value polled; no change, no report.
  value = 10;
  value = 11;
  Engine::Tick(0.016f);
  Engine::Tick(0.016f);
  EXPECT_EQ(seen, (std::vector<int>{120, 95, 11}));
  handle->Dispose();
  value = 1;
  Engine::Tick(0.016f);
  EXPECT_EQ(seen.back(), 11);
}

TEST(FrameStreamsTest, HandlerMayDisposeItselfAndSubscribeOthers) {
  int first = 0;
  int second = 0;
  DisposablePtr self;
  DisposablePtr other;
  // The handler reads self by reference. That works because EveryUpdate never calls it before
  // returning, so self is assigned by the first tick.
  self = FrameStreams::EveryUpdate([&] {
    ++first;
    self->Dispose();
    other = FrameStreams::EveryUpdate([&] { ++second; });
  });
  Engine::Tick(0.016f);
  EXPECT_EQ(first, 1);
  // A subscription made during a frame waits for the next one, so a handler that keeps subscribing
  // cannot prolong the current frame.
  EXPECT_EQ(second, 0);
  Engine::Tick(0.016f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

} // namespace
} // namespace platform::rx
