/*
 * Drives a tutorial pointer's tap, reflect and swipe animations on headless engine time and checks
 * where its first finger hangs and stands. The fixture gives each test new objects; a test starts
 * an animation on the slot, steps the clock and reads the finger's parent, anchored position and
 * scale. Two tests start further animations on the same pointer, to see what carries over (the
 * mirroring) and what must not (a scheduled hand-over).
 */
#include "hud/tutorial/QTETutorialPointer.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using Marivel::GUI::QTETutorialPointer;

// Two fingers of 100 × 160 on a layer, a slot and a swipe handle to act on.
class QTETutorialPointerTest : public testing::Test {
protected:
  void SetUp() override {
    engine::GameObject* layer = engine::GameObject::Create("Layer");
    layer->AddComponent<engine::RectTransform>();
    pointer = layer->AddComponent<QTETutorialPointer>();
    first = Rect("FirstFinger", layer, {100.0f, 160.0f});
    second = Rect("SecondFinger", layer, {100.0f, 160.0f});
    pointer->SetFingers(first, second);
    slot = Rect("Slot", layer, {120.0f, 120.0f});
    handle = Rect("Handle", layer, {80.0f, 80.0f});
  }

  static engine::RectTransform* Rect(const char* name, engine::GameObject* parent, engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }

  QTETutorialPointer* pointer = nullptr;
  engine::RectTransform* first = nullptr;
  engine::RectTransform* second = nullptr;
  engine::RectTransform* slot = nullptr;
  engine::RectTransform* handle = nullptr;
};

TEST_F(QTETutorialPointerTest, ATapReachesTheTouchPointAtItsDelayAndIsBackAtRestAfterTheMove) {
  pointer->PlayWaterfallTapAnimation(slot, 1.6f, 0.1f);
  EXPECT_EQ(first->gameObject()->Parent(), slot->gameObject());
  // At rest the finger is half its size right of and below the touch point: 100 / 2 = 50 and -160
  // / 2 = -80.
  const engine::Vector2 rest{50.0f, -80.0f};
  EXPECT_EQ(first->AnchoredPosition(), rest);
  engine::HeadlessDriver::Step(1.6f, 0.01f);
  EXPECT_NEAR(first->AnchoredPosition().x, 0.0f, 2.0f);
  EXPECT_NEAR(first->AnchoredPosition().y, 0.0f, 3.0f);
  // The 0.1 s move plus two ticks of 0.01 s, so that rounding in the ticks cannot leave it
  // unfinished.
  engine::HeadlessDriver::Step(0.12f, 0.01f);
  EXPECT_NEAR(first->AnchoredPosition().x, rest.x, 0.5f);
  EXPECT_NEAR(first->AnchoredPosition().y, rest.y, 0.5f);
}

TEST_F(QTETutorialPointerTest, AReflectDoubleMirrorsTheFirstFingerForTheTapThatFollows) {
  pointer->PlayReflectDoubleAnimation(slot, slot, nullptr, nullptr, 200.0f, 1.0f, 0.1f);
  EXPECT_TRUE(second->gameObject()->ActiveSelf());
  EXPECT_EQ(first->LocalScale().x, -1.0f);
  // Mirrored, its rest lies to the left of the marker.
  EXPECT_EQ(first->AnchoredPosition().x, -200.0f - 100.0f);
  // The tap keeps the mirroring but not the 200 of distance: x goes from -300 to -100.
  pointer->PlayReflectTapAnimation(slot, nullptr, 1.0f, 0.1f);
  EXPECT_EQ(first->LocalScale().x, -1.0f);
  EXPECT_EQ(first->AnchoredPosition().x, -100.0f);
}

TEST_F(QTETutorialPointerTest, TheSwipeHandOverIsCalledOffByALaterAnimationAndByStop) {
  pointer->PlayWaterfallSwipeAnimation(slot, handle, 0.5f);
  engine::HeadlessDriver::Step(0.6f);
  EXPECT_EQ(first->gameObject()->Parent(), handle->gameObject());

  pointer->PlayWaterfallSwipeAnimation(slot, handle, 0.5f);
  // Started before the 0.5 s are up. Were the swipe's hand-over still scheduled, the finger would
  // hang on the handle after 0.6 s.
  pointer->PlayWaterfallTapAnimation(slot, 1.0f, 0.1f);
  engine::HeadlessDriver::Step(0.6f);
  EXPECT_EQ(first->gameObject()->Parent(), slot->gameObject());

  pointer->PlayBubbleSwipeAnimation(slot, handle, 0.5f);
  // Stop cancels the hand-over but does not move the finger to another parent: it stays under the
  // slot.
  pointer->Stop();
  engine::HeadlessDriver::Step(0.6f);
  EXPECT_EQ(first->gameObject()->Parent(), slot->gameObject());
}

} // namespace
