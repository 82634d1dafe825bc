/*
 * Plays swipes on a marker whose track runs to the right, and checks its progress, its knob and
 * the ratios it reports. ShowSwipe puts up the marker, PressAt records the press point in start,
 * and DragBy places the finger relative to that point, so the helpers must be called in this
 * order. PressAt and DragBy run one frame themselves, which lets a test check the result straight
 * after them.
 */
#include "hud/markers/bubble/SwipeBubbleGraphicComponent.h"

#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "tests/hud/support/MarkerBattle.h"

#include <gtest/gtest.h>

namespace {

using engine::EventSystem;
using engine::HeadlessDriver;
using engine::Vector2;
using Marivel::EventTypes;
using Marivel::MarkerTemplates;
using Marivel::GUI::QTEMarkers::Bubble::SwipeBubbleGraphicComponent;
using Marivel::Testing::MakeEvent;
using Marivel::Testing::MarkerBattle;

using Marivel::Testing::FADE_IN;
using Marivel::Testing::FRAME_SLACK;
using Marivel::Testing::LIFE_TIME;
// First point 0.3, second 0.6 of a 1920 wide canvas: a track of 576 px to the right. A drag
// counts double, so half the track finishes it at the start speed.
constexpr float TRACK = 576.0f;

class SwipeBubble : public testing::Test {
protected:
  void ShowSwipe(float goalTime = 2.0f) {
    // The points are offsets from the canvas middle: 0.5 - 0.2 = 0.3 and 0.5 + 0.1 = 0.6, the two
    // ends TRACK is worked out from.
    battle.Show(MakeEvent(EventTypes::Swipe, LIFE_TIME, goalTime, {-0.2f, 0.0f}, {0.1f, 0.0f}));
  }
  void PressAt(float afterTouchable) {
    battle.StepTo(FADE_IN + afterTouchable);
    start = battle.PointOf("Interactable");
    EventSystem::QueuePointerDown(0, start);
    // The press gets a frame of its own, so it is handled before the first move is queued.
    HeadlessDriver::Frames(1);
  }
  // The offset is measured from the press, not from the last drag: {100, 0} followed by {20, 0}
  // moves the finger back by 80 px.
  void DragBy(Vector2 offset) {
    EventSystem::QueuePointerMove(0, start + offset);
    HeadlessDriver::Frames(1);
  }
  SwipeBubbleGraphicComponent& Swipe() const {
    return *battle.view->gameObject()->GetComponent<SwipeBubbleGraphicComponent>();
  }

  MarkerBattle battle{MarkerTemplates::BUBBLE_SWIPE};
  Vector2 start{};
};

TEST_F(SwipeBubble, DraggedToTheEndReportsTheRatioOfThePress) {
  ShowSwipe();
  PressAt(0.3f);
  // Even the last point stays short: 140 of 576 px is 0.24 of the track, or about 0.49 counted
  // double at the start speed.
  for (float x : {20.0f, 80.0f, 140.0f}) {
    DragBy({x, 0.0f});
  }
  EXPECT_TRUE(battle.ratios.empty());
  EXPECT_GT(Swipe().SliderSpeed(), 1.0f) << "the knob speeds up toward the end";
  const float knobBefore = battle.PointOf("Icon").x;
  EXPECT_GT(knobBefore, start.x + 100.0f) << "the knob follows the finger along the track";
  DragBy({TRACK * 0.5f, 0.0f});
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_NEAR(battle.ratios.front(), 0.3f, FRAME_SLACK);
}

TEST_F(SwipeBubble, NeitherABackwardNorASidewaysDragLosesOrMakesProgress) {
  ShowSwipe();
  PressAt(0.3f);
  DragBy({100.0f, 0.0f});
  const float progress = Swipe().SliderProgress();
  // 100 px counted double is 200 / 576, about 0.35 at the start speed, so there is real progress
  // for the next drags to lose.
  ASSERT_GT(progress, 0.2f);
  DragBy({20.0f, 0.0f});
  EXPECT_FLOAT_EQ(Swipe().SliderProgress(), progress) << "dragged back";
  // The track is horizontal, so 400 px straight up has no part along it, and the finger's x is
  // back at the press point.
  DragBy({0.0f, 400.0f});
  EXPECT_FLOAT_EQ(Swipe().SliderProgress(), progress) << "dragged across the track";
  EXPECT_TRUE(battle.ratios.empty());
}

TEST_F(SwipeBubble, ReleasedBeforeTheEndReportsAMiss) {
  ShowSwipe();
  PressAt(0.3f);
  DragBy({60.0f, 0.0f});
  EventSystem::QueuePointerUp(0, start + Vector2{60.0f, 0.0f});
  HeadlessDriver::Frames(1);
  ASSERT_EQ(battle.ratios, std::vector<float>{-1.0f});
  EXPECT_TRUE(battle.view->StoppedInteractingOnce());
}

TEST_F(SwipeBubble, PressedButNeverFinishedMissesGoalTimePlusOneSecondAfterThePress) {
  ShowSwipe(2.0f);
  PressAt(0.3f);
  const double pressedAt = engine::Time::TimeSinceStart();
  // The limit is 2.0 + 1 = 3.0 s after the press. At 2.9 s the marker must still wait, although
  // its life time is long over; at 3.1 s it must have missed.
  HeadlessDriver::Step(2.9f);
  EXPECT_TRUE(battle.ratios.empty()) << "the press replaced the life-time limit";
  HeadlessDriver::Step(0.2f);
  ASSERT_EQ(battle.ratios, std::vector<float>{-1.0f});
  // pressedAt is read after the frame that took the press, so the tolerance has to cover that
  // frame as well as the one that reports the miss.
  EXPECT_NEAR(battle.hiddenRequestedAt - pressedAt, 3.0, 0.05);
}

} // namespace
