// The Reflect markers on the HUD's Reflect row: the straight flight with its bounces, the second
// pass of an event with lives left, the hold that stops the marker, and bad level values.

#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/reflect/BaseReflectGraphicComponent.h"
#include "hud/markers/reflect/DoubleReflectGraphicComponent.h"
#include "hud/markers/reflect/HoldReflectGraphicComponent.h"
#include "hud/markers/reflect/ReflectLocationComponent.h"
#include "hud/markers/reflect/ReflectTemplates.h"
#include "hud/slots/ReflectQTESlotsView.h"
#include "tests/hud/slots/SlotMarkerBattle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Marivel {
namespace {

using engine::HeadlessDriver;
using engine::Vector3;
using GUI::QTEMarkers::BaseEventView;
using GUI::QTEMarkers::MARKER_FADE_IN_TIME;
using namespace GUI::QTEMarkers::Reflect;
using Testing::MakeSlotEvent;
using Testing::SlotMarkerBattle;

constexpr auto REFLECT = SlotMarkerBattle::Family::Reflect;

// Gives null when the view's location component is of another kind, so it suits views made from
// the Reflect templates.
ReflectLocationComponent* Motion(BaseEventView* view) {
  return dynamic_cast<ReflectLocationComponent*>(view->LocationComponent());
}

TEST(ReflectMarkers, AMarkerReachesTheTargetHeightLifeTimeLessAQuarterAfterItsFadeIn) {
  struct Case {
    float angle;
    double late; // the frames of the first bounce at the top
  };
  const float frame = 0.01f;
  // The straight flight meets no bounce and gets no allowance; the two leaning ones are given two
  // frames, 0.02 s.
  const Case cases[] = {{0.0f, 0.0}, {30.0f, 2 * frame}, {-20.0f, 2 * frame}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    SlotMarkerBattle battle(REFLECT, ReflectTemplates::TAP);
    battle.hideOnAnswer = false;
    BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Tap, 2.0f, 1, 0, c.angle));
    const Vector3 start = battle.row->GetStartingSlotPosition(1);
    const float targetY = battle.row->GetTargetSlotPosition(0).y;
    // It waits on its starting slot while it fades in.
    battle.StepTo(0.6, frame);
    EXPECT_NEAR(view->IconPosition().y, start.y, 0.01f);
    // The crossing is due 2.0 - 0.35 = 1.65 s after the fade-in. The marker must be above the
    // target 0.05 s before that and below it 0.02 s after.
    battle.StepTo(MARKER_FADE_IN_TIME + 2.0 - 0.35 + c.late - 0.05, frame);
    EXPECT_GT(view->IconPosition().y, targetY);
    battle.StepTo(MARKER_FADE_IN_TIME + 2.0 - 0.35 + c.late + 0.02, frame);
    EXPECT_LT(view->IconPosition().y, targetY);
    EXPECT_TRUE(view->IsInteractable());
    // Positive angles lean to the left.
    if (c.angle > 0.0f) {
      EXPECT_LT(view->Direction().x, 0.0f);
    } else if (c.angle < 0.0f) {
      EXPECT_GT(view->Direction().x, 0.0f);
    } else {
      EXPECT_NEAR(view->IconPosition().x, start.x, 0.01f);
    }
  }
}

TEST(ReflectMarkers, TheSidesTurnAMarkerBackWithItsVerticalSpeedKept) {
  SlotMarkerBattle battle(REFLECT, ReflectTemplates::TAP);
  battle.hideOnAnswer = false;
  // The cast gives access to GetEdgePosition, which is needed to tell where the marker turned.
  auto* row = dynamic_cast<GUI::QTEMarkers::QTESlots::ReflectQTESlotsView*>(battle.row);
  // Steep to the right from the right-most starting slot: it must bounce off the right edge.
  BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Tap, 2.0f, 3, 0, -40.0f));
  battle.StepTo(MARKER_FADE_IN_TIME + 0.1);
  // Kept from before the bounce: turning at a side may change the sign of x but must leave this
  // value alone.
  const float down = view->Direction().y;
  ASSERT_GT(view->Direction().x, 0.0f);
  float maxX = -1e9f;
  // The limit of 200 frames, 2 s of flight, ends the loop even if the marker never turns.
  for (int i = 0; i < 200 && view->Direction().x > 0.0f; ++i) {
    HeadlessDriver::Frames(1, 0.01f);
    maxX = std::max(maxX, view->IconPosition().x);
  }
  EXPECT_LT(view->Direction().x, 0.0f);
  EXPECT_FLOAT_EQ(view->Direction().y, down);
  // The marker turns in the frame after it has crossed the edge, so its furthest point lies a
  // little beyond it, by less than 20 units here.
  EXPECT_GT(maxX, row->GetEdgePosition(1));
  EXPECT_LT(maxX, row->GetEdgePosition(1) + 20.0f);
}

TEST(ReflectMarkers, ASecondPassTurnsUpBouncesAtTheTopAndComesDownAgain) {
  SlotMarkerBattle battle(REFLECT, ReflectTemplates::TAP);
  battle.hideOnAnswer = false;
  // The last argument gives the event two lives, which is why the special effect shows until the
  // second pass begins.
  BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Tap, 2.0f, 2, 0, 0.0f, 2));
  const float top = battle.row->GetStartingSlotPosition(2).y;
  const float targetY = battle.row->GetTargetSlotPosition(0).y;
  EXPECT_TRUE(battle.Part("Moving/Special/SpecialEffect")->ActiveSelf());
  // 1.65 s is the 2.0 s life time less 0.35, when the marker is level with the target and a tap
  // scores close to 1.
  battle.StepTo(MARKER_FADE_IN_TIME + 1.65);
  view->SimulateTap();
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_GT(battle.ratios.front(), 0.9f);
  // The test starts the second pass itself, as the marker stays up after its answer with
  // hideOnAnswer off.
  view->SecondPass();
  EXPECT_GT(view->Direction().y, 0.0f);
  EXPECT_FALSE(battle.Part("Moving/Special/SpecialEffect")->ActiveSelf());
  float highest = -1e9f;
  for (int i = 0; i < 400 && view->Direction().y > 0.0f; ++i) {
    HeadlessDriver::Frames(1, 0.01f);
    highest = std::max(highest, view->IconPosition().y);
  }
  EXPECT_GT(highest, top);
  EXPECT_LT(highest, top + 10.0f);
  // Down again through the target: a press there is rated like the first.
  battle.StepTo(MARKER_FADE_IN_TIME + 1.65 + 2 * 1.65);
  // The way up and the way down take 1.65 s each, so the marker is back at the target 3 × 1.65 =
  // 4.95 s after the fade-in. The tolerance leaves room for the frames spent on turning.
  EXPECT_NEAR(view->IconPosition().y, targetY, 15.0f);
  view->SimulateTap();
  ASSERT_EQ(battle.ratios.size(), 2u);
  EXPECT_GT(battle.ratios.back(), 0.8f);
}

TEST(ReflectMarkers, SteepAnglesAndShortLivesFromALevelAreClampedWithALogLine) {
  struct Case {
    float angle;
    float lifeTime;
    const char* logged;
  };
  // At 90 degrees the flight has no downward part, and at -135 it points upward. The travel time
  // is the life time less 0.35, so 0.35 leaves nothing to travel in and 0 leaves a negative time.
  const Case cases[] = {{90.0f, 2.0f, "never comes down"},
                        {-135.0f, 2.0f, "never comes down"},
                        {0.0f, 0.35f, "too short to travel"},
                        {20.0f, 0.0f, "too short to travel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    SlotMarkerBattle battle(REFLECT, ReflectTemplates::TAP);
    battle.hideOnAnswer = false;
    // Starts before Show, so lines logged while the marker is being set up are captured too.
    engine::LogCapture log;
    BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Tap, c.lifeTime, 1, 0, c.angle));
    battle.StepTo(MARKER_FADE_IN_TIME + 0.02);
    bool found = false;
    for (const auto& entry : log.Entries()) {
      found = found || entry.text.find(c.logged) != std::string::npos;
    }
    EXPECT_TRUE(found);
    // A distance divided by a travel time of zero would be infinite, and a negative time would
    // send the marker backwards.
    EXPECT_TRUE(std::isfinite(Motion(view)->Speed()));
    EXPECT_GT(Motion(view)->Speed(), 0.0f);
    // It comes down and leaves the field: a miss, not an endless bounce.
    for (int i = 0; i < 2000 && battle.ratios.empty(); ++i) {
      HeadlessDriver::Frames(1, 0.01f);
    }
    // The loop above allows up to 2000 frames, 20 s, so a marker that bounced forever would fail
    // here instead of hanging the test.
    ASSERT_FALSE(battle.ratios.empty());
    EXPECT_EQ(battle.ratios.front(), -1.0f);
  }
}

TEST(ReflectMarkers, AHoldPressStopsTheMarkerWhereItIs) {
  SlotMarkerBattle battle(REFLECT, ReflectTemplates::HOLD);
  BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Hold, 2.0f, 1, 0, 20.0f, 1, 1.2f));
  auto* hold = dynamic_cast<HoldReflectGraphicComponent*>(view->GraphicComponent());
  battle.StepTo(MARKER_FADE_IN_TIME + 1.6);
  // Read before the tap, at the same position, to compare with the score that the press stores.
  const float ratio = dynamic_cast<BaseReflectGraphicComponent*>(view->GraphicComponent())->GetScore();
  view->SimulateTap();
  const Vector3 stoppedAt = view->IconPosition();
  EXPECT_FLOAT_EQ(hold->CachedScore(), ratio);
  // Half of the 1.2 s goal: the marker must stand exactly still and give no answer. The second
  // step brings the hold to 1.21 s, just past the goal.
  HeadlessDriver::Step(0.6f, 0.01f);
  EXPECT_EQ(view->IconPosition(), stoppedAt);
  EXPECT_TRUE(battle.ratios.empty());
  HeadlessDriver::Step(0.61f, 0.01f);
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_FLOAT_EQ(battle.ratios.front(), ratio);
}

TEST(ReflectMarkers, ADoublesSecondIconSitsOverTheOtherStartingSlotAndBothChangeWithTheCombo) {
  SlotMarkerBattle battle(REFLECT, ReflectTemplates::DOUBLE);
  BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Double, 2.0f, 3, 0, 0.0f, 1, 0.0f, 1));
  // The marker starts at slot 3 and its other half belongs to slot 1, so the gap between the icons
  // equals the gap between those slots.
  EXPECT_NEAR(view->SecondPosition().x - view->IconPosition().x,
              battle.row->GetStartingSlotPosition(1).x - battle.row->GetStartingSlotPosition(3).x, 0.01f);
  view->UpdateGraphics(20);
  EXPECT_EQ(view->Icon()->GetComponent<engine::Image>()->Sprite(), "Markers/Reflect/Classic/Double_2");
  EXPECT_EQ(view->SecondIcon()->GetComponent<engine::Image>()->Sprite(), "Markers/Reflect/Classic/Double_2");
  battle.StepTo(MARKER_FADE_IN_TIME + 1.65);
  // The object in the tap data tells which half was touched. One half alone gives no answer; the
  // second completes the pair.
  view->SimulateTap(GUI::QTEMarkers::TapData({}, {}, battle.Part("Moving/OtherInteractable")));
  EXPECT_TRUE(battle.ratios.empty());
  view->SimulateTap(GUI::QTEMarkers::TapData({}, {}, battle.Part("Moving/Interactable")));
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_GT(battle.ratios.front(), 0.8f);
}

} // namespace
} // namespace Marivel
