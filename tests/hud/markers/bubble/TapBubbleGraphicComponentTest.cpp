/*
 * Checks how a tap marker turns the moment of a touch into a ratio: the time since it became
 * touchable over its life time, or -1 for a miss. Most tests show the marker through MarkerBattle,
 * step the clock, queue a touch and read battle.ratios; the last one puts an EventController in
 * between and follows the ratio to a rating and its word. Touches are queued, so frames must run
 * before an answer is read. Tests that need more than one answer switch off hideOnAnswer, since
 * the battle otherwise hides the marker at the first.
 */
#include "hud/markers/bubble/TapBubbleGraphicComponent.h"

#include "battle/dispatch/EventController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "hud/markers/bubble/BaseBubbleGraphicComponent.h"
#include "platform/rx/MainThreadScheduler.h"
#include "tests/hud/support/MarkerBattle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

// A negative touch time falls within the fade-in, and an expected ratio of -1 stands for a miss.
struct TapCase {
  const char* name;
  // Seconds after the marker became touchable; none for no touch at all.
  std::optional<float> touchAfterTouchable;
  float expectedRatio;
};

class TapTiming : public testing::TestWithParam<TapCase> {};

TEST_P(TapTiming, ReportsTheTimeSinceTouchableOverTheLifeTime) {
  const TapCase& tap = GetParam();
  MarkerBattle battle(MarkerTemplates::BUBBLE_TAP);
  ASSERT_NE(battle.Show(MakeEvent(EventTypes::Tap, LIFE_TIME)), nullptr);
  if (tap.touchAfterTouchable.has_value()) {
    battle.StepTo(FADE_IN + *tap.touchAfterTouchable);
    EventSystem::QueuePointerDown(0, battle.PointOf("Interactable"));
  }
  // Runs half a second past the life time in every case, so an untouched marker has time to miss
  // and a second answer after a tap would be noticed.
  battle.StepTo(FADE_IN + LIFE_TIME + 0.5f);

  ASSERT_EQ(battle.ratios.size(), 1u) << "the battle hides the marker on the first answer";
  EXPECT_NEAR(battle.ratios.front(), tap.expectedRatio, FRAME_SLACK);
}

// Touch seconds and ratio are equal because the life time is one second. A touch at -0.4 comes
// before the marker is touchable, so it is ignored and the marker still ends in a miss.
INSTANTIATE_TEST_SUITE_P(Bubble, TapTiming,
                         testing::Values(TapCase{"FirstFrameTouchable", 0.02f, 0.02f}, TapCase{"OnTime", 0.5f, 0.5f},
                                         TapCase{"JustBeforeTheRingCloses", 0.97f, 0.97f},
                                         TapCase{"DuringTheFadeIn", -0.4f, -1.0f},
                                         TapCase{"NeverTouched", std::nullopt, -1.0f}),
                         [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST(TapBubbleGraphicComponent, AMarkerShownLateRunsItsClockAndRingFromItsDueTime) {
  MarkerBattle battle(MarkerTemplates::BUBBLE_TAP);
  // Frames of 50 ms: due 20 ms into a frame, the marker is shown 30 ms late.
  const double due = engine::Time::TimeSinceStart() + 0.02;
  auto timer =
      platform::rx::MainThreadScheduler::Schedule(0.02f, [&] { battle.Show(MakeEvent(EventTypes::Tap, LIFE_TIME)); });
  // A single 50 ms frame carries the clock past the 20 ms due time, so Show runs with 30 ms
  // already lost.
  HeadlessDriver::Step(0.05f, 0.05f);
  ASSERT_NE(battle.view, nullptr);
  auto* graphic =
      dynamic_cast<Marivel::GUI::QTEMarkers::Bubble::BaseBubbleGraphicComponent*>(battle.view->GraphicComponent());
  ASSERT_NE(graphic, nullptr);
  // Right after this frame the clock should read 0.03 - FADE_IN, still negative. Counted from the
  // showing it would read -FADE_IN, 30 ms off and far outside the tolerance.
  EXPECT_NEAR(graphic->TimeSpent(), engine::Time::TimeSinceStart() - due - FADE_IN, 1e-5);

  // Half way through the life time the ring is half way from 4 to its final scale.
  HeadlessDriver::Step(static_cast<float>(due + FADE_IN + 0.5 * LIFE_TIME - engine::Time::TimeSinceStart()), 0.05f);
  // Read back from the clock rather than taken as half the life time, because 50 ms frames need
  // not end exactly there.
  const double spent = engine::Time::TimeSinceStart() - due - FADE_IN;
  const float ring = battle.Part("Frame")->transform()->LocalScale().x;
  const float finalScale = 1.3f;
  // The scale is linear in time: at exactly half the life time it is 4 + (1.3 - 4) × 0.5 = 2.65.
  EXPECT_NEAR(ring, 4.0f + (finalScale - 4.0f) * static_cast<float>(spent / LIFE_TIME), 0.01f);
}

TEST(TapBubbleGraphicComponent, AMissIsReportedAtTheEndOfTheLifeTimeAndRepeatsUntilHidden) {
  MarkerBattle battle(MarkerTemplates::BUBBLE_TAP);
  // The marker has to stay up after its first miss for the repeated ones to arrive.
  battle.hideOnAnswer = false;
  battle.Show(MakeEvent(EventTypes::Tap, LIFE_TIME));
  battle.StepTo(FADE_IN + LIFE_TIME - 0.05f);
  EXPECT_TRUE(battle.ratios.empty());
  battle.StepTo(FADE_IN + LIFE_TIME + 0.1f);
  ASSERT_GE(battle.ratios.size(), 2u) << "nobody hid it, so it keeps reporting";
  for (float ratio : battle.ratios) {
    EXPECT_EQ(ratio, -1.0f);
  }
  battle.view->Hide();
  // Counted after Hide, so the half second that follows must add nothing.
  const size_t reported = battle.ratios.size();
  HeadlessDriver::Step(0.5f);
  EXPECT_EQ(battle.ratios.size(), reported);
}

TEST(TapBubbleGraphicComponent, ATimeScaleOfZeroFreezesTheClock) {
  MarkerBattle battle(MarkerTemplates::BUBBLE_TAP);
  battle.Show(MakeEvent(EventTypes::Tap, LIFE_TIME));
  battle.StepTo(FADE_IN + 0.3f);
  // The time scale is global. It has to be back at 1 before the touch below, and before other
  // tests run in the same process.
  engine::Time::SetTimeScale(0.0f);
  HeadlessDriver::Step(5.0f);
  EXPECT_TRUE(battle.ratios.empty()) << "a paused marker never times out";
  engine::Time::SetTimeScale(1.0f);
  EventSystem::QueuePointerDown(0, battle.PointOf("Interactable"));
  HeadlessDriver::Frames(2);
  ASSERT_EQ(battle.ratios.size(), 1u);
  // The five seconds at scale zero add nothing: the touch is still rated at 0.3, where the clock
  // stopped.
  EXPECT_NEAR(battle.ratios.front(), 0.3f, FRAME_SLACK);
}

TEST(TapBubbleGraphicComponent, TouchesReachOnlyAMarkerThatIsTouchable) {
  MarkerBattle battle(MarkerTemplates::BUBBLE_TAP);
  battle.Show(MakeEvent(EventTypes::Tap, LIFE_TIME));
  auto* area = battle.Part("Interactable")->GetComponent<engine::Image>();
  EXPECT_FALSE(area->RaycastTarget()) << "not touchable during the fade-in";
  battle.StepTo(FADE_IN + 0.1f);
  EXPECT_TRUE(battle.view->IsInteractable());
  EXPECT_TRUE(area->RaycastTarget());
  // No frame runs between Hide and the check, so touches must be cut off at once, not when the
  // fade-out ends.
  battle.view->Hide();
  EXPECT_FALSE(area->RaycastTarget());
}

TEST(TapBubbleGraphicComponent, ALifeTimeOfZeroRatesAsSoonAsTouchable) {
  MarkerBattle battle(MarkerTemplates::BUBBLE_TAP);
  battle.hideOnAnswer = false;
  battle.Show(MakeEvent(EventTypes::Tap, 0.0f));
  // The score is asked for before the marker is touchable, and then again after the fade-in, where
  // it becomes 1.
  EXPECT_EQ(battle.view->GraphicComponent()->GetScore(), -1.0f) << "no division by a zero life time";
  battle.StepTo(FADE_IN + 0.05f);
  EXPECT_EQ(battle.view->GraphicComponent()->GetScore(), 1.0f);
  ASSERT_FALSE(battle.ratios.empty());
  // The score of 1 is what a press would earn; with no press, the reported answer is still a miss.
  EXPECT_EQ(battle.ratios.front(), -1.0f);
}

TEST(TapBubbleGraphicComponent, ShowsTheChosenSpriteSetAndTheEventNumber) {
  MarkerBattle battle(MarkerTemplates::BUBBLE_TAP);
  auto model = MakeEvent(EventTypes::Tap, LIFE_TIME);
  // Set before Show, which is when the marker takes its label from the model.
  model->SetIndex(7);
  battle.Show(model);
  EXPECT_EQ(battle.Part("Icon")->GetComponent<engine::Image>()->Sprite(), "Markers/Bubble/Classic/tap");
  EXPECT_EQ(battle.Part("Frame")->GetComponent<engine::Image>()->Sprite(), "Markers/Bubble/Classic/tapFrame");
  EXPECT_EQ(battle.Part("Index")->GetComponent<engine::Text>()->GetText(), "7");
  // Placed at its first point of the QTE canvas.
  const engine::Vector2 centre = battle.PointOf("Icon");
  // The middle of a 1920 × 1080 canvas.
  EXPECT_NEAR(centre.x, 960.0f, 0.5f);
  EXPECT_NEAR(centre.y, 540.0f, 0.5f);
}

} // namespace

namespace {

// One touch time with the rating and the word it must lead to; the four cases cover four different
// ratings.
struct RatedTap {
  float touchAfterTouchable;
  Marivel::EventRating rating;
  // No sheet is loaded here, so the rating word shows as its key.
  std::string word;
};

// The road of a local event: the battle's controller shows the marker, the touch becomes a ratio,
// the rating table rates it, and the marker shows the rating and hides.
TEST(TapBubbleGraphicComponent, TheBattleRatesTheTouchAndTheMarkerShowsTheRating) {
  for (const RatedTap& tap : {RatedTap{0.3f, Marivel::EventRating::Bad, "EVENT_RATING_BAD"},
                              RatedTap{0.6f, Marivel::EventRating::Good, "EVENT_RATING_GOOD"},
                              RatedTap{0.8f, Marivel::EventRating::Great, "EVENT_RATING_GREAT"},
                              RatedTap{0.97f, Marivel::EventRating::Perfect, "EVENT_RATING_PERFECT"}}) {
    MarkerBattle battle(MarkerTemplates::BUBBLE_TAP);
    // Taken straight from the pool instead of through battle.Show, because here the controller
    // shows the marker and receives its answer.
    auto* view = battle.pool->GetItem();
    ASSERT_NE(view, nullptr);
    const auto model = MakeEvent(EventTypes::Tap, LIFE_TIME);
    // The marker is not shown through the battle, so the step to the touch is worked out from this
    // time by hand instead of with StepTo.
    const double shownAt = engine::Time::TimeSinceStart();
    Marivel::EventController controller("local", model, view, Marivel::QTEType::Bubble, 0);
    std::vector<Marivel::EventResult> results;
    controller.Finished.Add([&](Marivel::EventController* finished, Marivel::EventResult result) {
      results.push_back(result);
      // The rating goes up before Hide starts the fade-out, so the word can be read while the
      // marker is leaving.
      finished->View()->ShowResultEffect(result);
      finished->Hide();
    });
    HeadlessDriver::Step(
        static_cast<float>(shownAt + FADE_IN + tap.touchAfterTouchable - engine::Time::TimeSinceStart()));
    EventSystem::QueuePointerDown(0, HeadlessDriver::ScreenPointOf(*view->gameObject()->FindChild("Interactable")));
    HeadlessDriver::Step(0.1f);

    ASSERT_EQ(results.size(), 1u) << tap.touchAfterTouchable;
    EXPECT_EQ(results.front().EventRating, tap.rating) << tap.touchAfterTouchable;
    EXPECT_EQ(HeadlessDriver::ReadLabel(view->gameObject()->FindChild("FeedbackView/FeedbackText")), tap.word);
    // Long enough for the fade-out to end; the object stays active until then.
    HeadlessDriver::Step(3.0f);
    EXPECT_FALSE(view->gameObject()->ActiveSelf()) << "hidden after its fade-out";
  }
}

} // namespace
