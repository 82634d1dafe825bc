// The Waterfall markers on the HUD's Waterfall row: the swing, the ratio by vertical distance,
// presses judged at their own time, the double's two halves, the link bar, the hold and the swipe.

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/waterfall/BaseLineGraphicComponent.h"
#include "hud/markers/waterfall/DoubleLineGraphicComponent.h"
#include "hud/markers/waterfall/HoldLineGraphicComponent.h"
#include "hud/markers/waterfall/LineLocationComponent.h"
#include "hud/markers/waterfall/SwipeLineGraphicComponent.h"
#include "hud/markers/waterfall/WaterfallTemplates.h"
#include "tests/hud/slots/SlotMarkerBattle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Marivel {
namespace {

using engine::EventSystem;
using engine::HeadlessDriver;
using engine::Vector3;
using GUI::QTEMarkers::BaseEventView;
using GUI::QTEMarkers::MARKER_FADE_IN_TIME;
using GUI::QTEMarkers::TapData;
using namespace GUI::QTEMarkers::Line;
using Testing::MakeSlotEvent;
using Testing::SlotMarkerBattle;

constexpr auto WATERFALL = SlotMarkerBattle::Family::Waterfall;

BaseLineGraphicComponent* Graphic(BaseEventView* view) {
  return dynamic_cast<BaseLineGraphicComponent*>(view->GraphicComponent());
}

// Where the swing puts the marker `t` seconds after it was shown, worked out from the two slots:
// the half circle over their line, from the start, at 60 × π / (life time + 0.7) degrees a second.
Vector3 SwingAt(const Vector3& start, const Vector3& target, float lifeTime, double t) {
  const Vector3 centre = (start + target) * 0.5f;
  const Vector3 radius = start - centre;
  const Vector3 line = radius.Normalized();
  // World up made perpendicular to the line, as long as the radius.
  const Vector3 up = (Vector3::Up() - line * Vector3::Dot(Vector3::Up(), line)).Normalized() * radius.Magnitude();
  const double degrees = 60.0 * std::numbers::pi / (lifeTime + MARKER_FADE_IN_TIME) * t;
  const double a = degrees * std::numbers::pi / 180.0;
  return centre + radius * static_cast<float>(std::cos(a)) + up * static_cast<float>(std::sin(a));
}

TEST(WaterfallMarkers, TheSwingReachesTheTargetSlotOnTimeAndStopsWhilePaused) {
  SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::TAP);
  battle.hideOnAnswer = false;
  BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Tap, 2.0f, 1, 2));
  const Vector3 start = battle.row->GetStartingSlotPosition(1);
  const Vector3 target = battle.row->GetTargetSlotPosition(2);
  // It leaves its starting slot far above the row, not touchable; half way it is at the top of its arc.
  battle.StepTo(0.02);
  EXPECT_GT(view->IconPosition().y - target.y, 2.0f * battle.SlotHeight());
  EXPECT_FALSE(view->IsInteractable());
  battle.StepTo(1.289);
  EXPECT_NEAR(view->IconPosition().y, SwingAt(start, target, 2.0f, 1.289).y, 2.0f);
  EXPECT_GT(view->IconPosition().y, start.y);
  EXPECT_FALSE(view->IsInteractable());
  // 0.955 × (2 + 0.7) s after the show it is on the slot, touchable, before its scale tween ends.
  battle.StepTo(2.578);
  EXPECT_NEAR(view->IconPosition().x, target.x, 2.0f);
  EXPECT_NEAR(view->IconPosition().y, target.y, 2.0f);
  EXPECT_TRUE(view->IsInteractable());
  EXPECT_LT(battle.Part("Pivot/EndPoint")->transform()->LocalScale().x, 1.0f);

  const Vector3 before = view->IconPosition();
  engine::Time::SetTimeScale(0.0f);
  HeadlessDriver::Step(0.5f, 0.01f);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(view->IconPosition(), before);
}

TEST(WaterfallMarkers, TheRatioFallsWithVerticalDistanceOnly) {
  SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::TAP);
  BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Tap, 2.0f, 1, 3));
  const Vector3 slot = battle.row->GetTargetSlotPosition(3);
  const float h = battle.SlotHeight();
  struct Case {
    float up;
    float right;
    float ratio;
  };
  const Case cases[] = {{0.0f, 0.0f, 1.0f}, {0.75f, 0.0f, 0.5f}, {-0.75f, 0.0f, 0.5f}, {0.75f, 3.0f, 0.5f},
                        {0.3f, 0.0f, 0.8f}, {1.5f, 0.0f, 0.0f},  {3.0f, -2.0f, -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.up);
    view->SetLocation(slot + Vector3{c.right * h, c.up * h, 0.0f});
    EXPECT_NEAR(Graphic(view)->GetScore(), c.ratio, 1e-4f);
  }
}

TEST(WaterfallMarkers, APressIsJudgedWhereTheMarkerWasWhenTheFingerCameDown) {
  SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::TAP);
  const float lifeTime = 2.0f;
  battle.Show(MakeSlotEvent(EventTypes::Tap, lifeTime, 2, 2));
  const Vector3 start = battle.row->GetStartingSlotPosition(2);
  const Vector3 target = battle.row->GetTargetSlotPosition(2);
  const float frame = 0.05f;
  battle.StepTo(2.45, frame);
  // A finger 30 ms into the next long frame, at the marker.
  const double pressAt = engine::Time::TimeSinceStart() + 0.03;
  const double realOffset = engine::Time::UnscaledTime() - engine::Time::TimeSinceStart();
  EventSystem::QueuePointerDown(0, battle.PointOf("Pivot/EndPoint/Interactable"), pressAt + realOffset);
  HeadlessDriver::Step(frame, frame);
  ASSERT_EQ(battle.ratios.size(), 1u);
  const Vector3 there = SwingAt(start, target, lifeTime, pressAt - battle.shownAt);
  const float expected = 1.0f - std::fabs(there.y - target.y) / (battle.SlotHeight() * 1.5f);
  EXPECT_NEAR(battle.ratios.front(), expected, 0.002f);
  // Judged at the frame instead, the ratio would be off by more than that.
  const Vector3 atFrame = SwingAt(start, target, lifeTime, engine::Time::TimeSinceStart() - battle.shownAt);
  EXPECT_GT(std::fabs(1.0f - std::fabs(atFrame.y - target.y) / (battle.SlotHeight() * 1.5f) - expected), 0.02f);
}

TEST(WaterfallMarkers, AnUntouchedMarkerMissesBelowTheScreenBottom) {
  SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::TAP);
  BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Tap, 2.0f, 1, 2));
  battle.StepTo(2.7);
  EXPECT_TRUE(battle.ratios.empty());
  for (int i = 0; i < 300 && battle.ratios.empty(); ++i) {
    HeadlessDriver::Frames(1, 0.01f);
  }
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_EQ(battle.ratios.front(), -1.0f);
  EXPECT_LT(view->IconPosition().y, 0.0f);
}

TEST(WaterfallMarkers, ADoubleAnswersWithBothHalvesDownAndForgetsHalvesOfTheLastShowing) {
  SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::DOUBLE);
  auto event = [] { return Testing::MakeSlotDouble(2.0f, 1, 2, {0.1f, 0.0f}); };
  BaseEventView* view = battle.Show(event());
  battle.StepTo(2.5);
  const TapData first({}, {}, battle.Part("Pivot/EndPoint/Interactable"));
  const TapData second({}, {}, battle.Part("Pivot/EndPoint/OtherInteractable"));
  view->SimulateTap(first);
  EXPECT_TRUE(battle.ratios.empty()) << "one half alone answers nothing";
  view->SimulateTap(second);
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_NEAR(battle.ratios.front(), Graphic(view)->GetScore(), 1e-5f);

  // The same pooled view again: a half pressed in the last showing does not count in this one.
  battle.StepTo(5.0);
  ASSERT_EQ(battle.Show(event()), view);
  battle.StepTo(2.5);
  view->SimulateTap(second);
  EXPECT_TRUE(battle.ratios.empty());
}

TEST(WaterfallMarkers, TheBridgeIsFlippedByItsAngleAlone) {
  SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::DOUBLE);
  struct Case {
    float dx, dy;
    float flip;
  };
  // Steep and long (its angle times its stretch is far above 90) stays upright; pointing left flips.
  const Case cases[] = {{0.02f, 0.3f, 1.0f}, {-0.2f, 0.02f, -1.0f}, {-0.05f, -0.3f, -1.0f}, {0.2f, -0.1f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    battle.Show(Testing::MakeSlotDouble(2.0f, 1, 2, {c.dx, c.dy}));
    EXPECT_EQ(battle.Part("Pivot/EndPoint/Bridge")->transform()->LocalScale().y, c.flip);
    battle.view->Hide();
    HeadlessDriver::Step(2.0f, 0.05f);
  }
}

TEST(WaterfallMarkers, ALinkBarJoinsTwoMarkersUntilEitherAnswers) {
  SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::TAP, 2);
  battle.hideOnAnswer = false;
  BaseEventView* first = battle.Show(MakeSlotEvent(EventTypes::Tap, 2.0f, 1, 2));
  BaseEventView* second = battle.pool->GetItem();
  second->Show(MakeSlotEvent(EventTypes::Tap, 2.0f, 2, 3));
  second->Link(first);
  engine::GameObject* bar = second->gameObject()->FindChild("Link");
  HeadlessDriver::Frames(3, 0.01f);
  ASSERT_TRUE(bar->ActiveSelf());
  // The bar spans the distance between the icons.
  const float span = std::fabs(bar->transform()->LocalScale().x) * 100.0f;
  EXPECT_NEAR(span, (first->IconPosition() - second->IconPosition()).Magnitude(), 1.0f);
  first->SimulateTap();
  EXPECT_FALSE(bar->ActiveSelf());
}

TEST(WaterfallMarkers, AHoldAnswersAfterItsGoalTimeWithTheRatioOfItsPress) {
  struct Case {
    const char* name;
    float goalTime;
    float releaseAfter; // < 0: never released
    float expected;     // the first answer: -2 for the press ratio
    bool stopped;
  };
  const Case cases[] = {{"kept", 1.2f, 1.5f, -2.0f, false},
                        {"released early", 1.2f, 0.6f, -1.0f, true},
                        {"no goal time", 0.0f, -1.0f, -2.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::HOLD);
    BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Hold, 2.0f, 1, 2, 0.0f, 1, c.goalTime));
    auto* hold = dynamic_cast<HoldLineGraphicComponent*>(view->GraphicComponent());
    battle.StepTo(2.5);
    const Vector3 slot = battle.row->GetTargetSlotPosition(2);
    view->SimulateTap();
    const float pressRatio = hold->CachedScore();
    EXPECT_GT(pressRatio, 0.3f);
    // Parked on its slot.
    EXPECT_NEAR(view->IconPosition().y, slot.y, 0.01f);
    const double pressedAt = engine::Time::TimeSinceStart();
    if (c.goalTime == 0.0f) {
      // Nothing to divide by, also while the game is paused.
      engine::Time::SetTimeScale(0.0f);
      HeadlessDriver::Frames(2, 0.01f);
      engine::Time::SetTimeScale(1.0f);
      EXPECT_FALSE(std::isnan(hold->HoldTimeSpent()));
    }
    while (battle.ratios.empty() && engine::Time::TimeSinceStart() < pressedAt + 4.0) {
      if (c.releaseAfter >= 0.0f && engine::Time::TimeSinceStart() >= pressedAt + c.releaseAfter) {
        view->SimulateRelease();
      }
      HeadlessDriver::Frames(1, 0.01f);
    }
    ASSERT_FALSE(battle.ratios.empty());
    EXPECT_FLOAT_EQ(battle.ratios.front(), c.expected == -2.0f ? pressRatio : c.expected);
    EXPECT_EQ(view->StoppedInteractingOnce(), c.stopped);
    if (std::string(c.name) == "kept") {
      EXPECT_NEAR(engine::Time::TimeSinceStart() - pressedAt, c.goalTime, 0.011);
    }
  }
}

TEST(WaterfallMarkers, ASwipeIsDraggedToItsSecondSlotAndKeepsThePressRatio) {
  SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::SWIPE);
  battle.hideOnAnswer = false;
  BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Swipe, 2.0f, 1, 2, 0.0f, 1, 0.5f, 2, 3));
  auto* swipe = dynamic_cast<SwipeLineGraphicComponent*>(view->GraphicComponent());
  const Vector3 from = battle.row->GetTargetSlotPosition(2);
  const Vector3 to = battle.row->GetTargetSlotPosition(3);
  battle.StepTo(2.45);
  const float pressRatio = Graphic(view)->GetScore();
  view->SimulateTap();
  EXPECT_TRUE(battle.ratios.empty());
  const Vector3 along = to - from;
  auto drag = [&](float share) { view->SimulateDrag(TapData(along * share, {}, nullptr)); };
  // A quarter of the way, at speed 1 and twice counted, is half the swipe.
  drag(0.25f);
  EXPECT_NEAR(swipe->SliderProgress(), 0.5f, 1e-4f);
  EXPECT_NEAR(view->IconPosition().x, from.x + along.x * 0.5f, 0.01f);
  // Back towards the start loses nothing.
  drag(0.05f);
  EXPECT_NEAR(swipe->SliderProgress(), 0.5f, 1e-4f);
  EXPECT_TRUE(battle.ratios.empty());
  // The same quarter now counts twice as much (speed 1 to 3 with the progress): done.
  HeadlessDriver::Frames(5, 0.01f);
  drag(0.25f);
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_NEAR(view->IconPosition().x, to.x, 0.01f);
  EXPECT_NEAR(battle.ratios.front(), pressRatio, 0.02f);

  // Let go half way: a miss.
  battle.ratios.clear();
  view->Hide();
  battle.StepTo(10.0);
  view = battle.Show(MakeSlotEvent(EventTypes::Swipe, 2.0f, 1, 2, 0.0f, 1, 0.5f, 2, 3));
  battle.StepTo(2.45);
  view->SimulateTap();
  drag(0.2f);
  view->SimulateRelease();
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_EQ(battle.ratios.front(), -1.0f);
  EXPECT_TRUE(view->StoppedInteractingOnce());

  // Pressed and held short of the second slot: a miss goal time + 1 s after the press.
  battle.ratios.clear();
  view->Hide();
  battle.StepTo(20.0);
  view = battle.Show(MakeSlotEvent(EventTypes::Swipe, 2.0f, 1, 2, 0.0f, 1, 0.5f, 2, 3));
  battle.StepTo(2.45);
  view->SimulateTap();
  drag(0.1f);
  battle.StepTo(2.45 + 1.49);
  EXPECT_TRUE(battle.ratios.empty());
  battle.StepTo(2.45 + 1.51);
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_EQ(battle.ratios.front(), -1.0f);
  EXPECT_FALSE(view->StoppedInteractingOnce());
}

TEST(WaterfallMarkers, AComboLevelWithoutADesignRowLeavesTheSprites) {
  SlotMarkerBattle battle(WATERFALL, WaterfallTemplates::TAP);
  BaseEventView* view = battle.Show(MakeSlotEvent(EventTypes::Tap, 2.0f, 1, 2));
  auto* icon = view->Icon()->GetComponent<engine::Image>();
  EXPECT_EQ(icon->Sprite(), "Markers/Waterfall/Classic/Tap_0");
  EXPECT_NE(Graphic(view)->UpdateSprites(40), nullptr);
  EXPECT_EQ(icon->Sprite(), "Markers/Waterfall/Classic/Tap_3");
  engine::LogCapture log;
  EXPECT_EQ(Graphic(view)->UpdateSprites(-5), nullptr);
  EXPECT_EQ(icon->Sprite(), "Markers/Waterfall/Classic/Tap_3");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

} // namespace
} // namespace Marivel
