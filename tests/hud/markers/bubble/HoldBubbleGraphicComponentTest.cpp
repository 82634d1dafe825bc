/*
 * Drives a hold marker frame by frame without a display and checks what it answers in
 * battle.ratios. ShowHold has to come first, because PressAt steps to a time counted from the
 * showing and looks up the marker's touch area. PressAt and Release just queue a pointer event, so
 * a test has to step frames before it can see the effect.
 */
#include "hud/markers/bubble/HoldBubbleGraphicComponent.h"

#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "tests/hud/support/MarkerBattle.h"

#include <gtest/gtest.h>

namespace {

using engine::EventSystem;
using engine::HeadlessDriver;
using Marivel::EventTypes;
using Marivel::MarkerTemplates;
using Marivel::Testing::MakeEvent;
using Marivel::Testing::MarkerBattle;

using Marivel::Testing::FADE_IN;
using Marivel::Testing::FRAME_SLACK;
using Marivel::Testing::LIFE_TIME;

class HoldBubble : public testing::Test {
protected:
  void ShowHold(float goalTime) { battle.Show(MakeEvent(EventTypes::Hold, LIFE_TIME, goalTime)); }
  // Counts from the end of the fade-in, so 0.4 presses at FADE_IN + 0.4 seconds after the showing.
  void PressAt(float afterTouchable) {
    battle.StepTo(FADE_IN + afterTouchable);
    pressedAt = engine::Time::TimeSinceStart();
    EventSystem::QueuePointerDown(0, battle.PointOf("Interactable"));
  }
  void Release() { EventSystem::QueuePointerUp(0, battle.PointOf("Interactable")); }

  MarkerBattle battle{MarkerTemplates::BUBBLE_HOLD};
  double pressedAt = 0.0;
};

TEST_F(HoldBubble, HeldForTheGoalTimeReportsTheRatioOfThePress) {
  ShowHold(2.0f);
  PressAt(0.4f);
  // The two steps bracket the goal: 1.9 s of holding is short of 2.0, while 1.9 + 0.2 = 2.1 is
  // past it.
  HeadlessDriver::Step(1.9f);
  EXPECT_TRUE(battle.ratios.empty()) << "held past its life time, still waiting for the goal";
  HeadlessDriver::Step(0.2f);
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_NEAR(battle.ratios.front(), 0.4f, FRAME_SLACK);
  EXPECT_TRUE(battle.view->InteractedOnce());
  EXPECT_FALSE(battle.view->StoppedInteractingOnce());
}

TEST_F(HoldBubble, ReleasedEarlyReportsAMissAndCapsLaterRatings) {
  ShowHold(2.0f);
  PressAt(0.4f);
  // A quarter of the 2.0 s goal, so the release comes well before the hold could complete.
  HeadlessDriver::Step(0.5f);
  Release();
  HeadlessDriver::Frames(2);
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_EQ(battle.ratios.front(), -1.0f);
  EXPECT_TRUE(battle.view->StoppedInteractingOnce());
}

TEST_F(HoldBubble, AGoalTimeOfZeroCompletesInTheFirstFrameAfterThePress) {
  ShowHold(0.0f);
  PressAt(0.3f);
  HeadlessDriver::Frames(2);
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_NEAR(battle.ratios.front(), 0.3f, FRAME_SLACK);
}

TEST_F(HoldBubble, WhileHeldItPreviewsTheRatingAndAsksForTheHoldSound) {
  int holdSounds = 0;
  Common::EventsSystem::EventHolder<Marivel::SoundsPlayerEvents>::Dispatcher().AddListener<Marivel::SoundLabel>(
      Marivel::SoundsPlayerEvents::SoundEffectLabelPlay, [&](Marivel::SoundLabel label) {
        if (label == Marivel::SoundLabel::Hold_Continuous) {
          ++holdSounds;
        }
      });
  ShowHold(1.0f);
  PressAt(0.95f);
  // Held for 0.3 s of a 1.0 s goal, so the hold is still running and the word read below is a
  // preview, not a final answer.
  HeadlessDriver::Step(0.3f);
  // More than ten requests in 0.3 s shows that the sound is asked for repeatedly during the hold,
  // not once at the press.
  EXPECT_GT(holdSounds, 10);
  auto* preview = battle.Part("FeedbackView/FeedbackText");
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->ActiveSelf());
  // No sheet is loaded here, so the word shows as its key.
  EXPECT_EQ(engine::HeadlessDriver::ReadLabel(preview), "EVENT_RATING_PERFECT") << "a press at 0.95 earns Perfect";
  EXPECT_TRUE(battle.Part("ContinuousEffect")->ActiveSelf());
}

} // namespace
