#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hud/slots/ReflectQTESlotsView.h"
#include "hud/slots/TutorialLineQTESlotsView.h"
#include "hud/slots/TutorialReflectQTESlotsView.h"
#include "hud/slots/TutorialSlotsViewTemplate.h"
#include "tests/hud/slots/SlotMarkerBattle.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using engine::GameObject;
using GUI::ISlotRowView;
using GUI::QTEMarkers::QTESlots::SlotTemplates;
using GUI::QTEMarkers::QTESlots::TutorialQTESlotsView;
using GUI::QTEMarkers::QTESlots::TutorialSlotsViewTemplate;
using Testing::SlotMarkerBattle;

void ExpectSameSpot(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
}

// The event tutorial's hand-placed rows beside the battle's rows built from the design, on one canvas.
class TutorialQTESlotsViewTest : public testing::Test {
protected:
  void SetUp() override {
    const auto design = SlotTemplates::BuildRows(*battle.canvas);
    line = design.line;
    reflect = design.reflect;
    tutorial = TutorialSlotsViewTemplate::BuildRows(*battle.canvas);
    for (ISlotRowView* row :
         {line, reflect, static_cast<ISlotRowView*>(tutorial.line), static_cast<ISlotRowView*>(tutorial.reflect)}) {
      row->Show();
    }
  }

  SlotMarkerBattle battle{SlotMarkerBattle::Family::Waterfall, "Markers/Waterfall/TapEventView"};
  ISlotRowView* line = nullptr;
  ISlotRowView* reflect = nullptr;
  TutorialSlotsViewTemplate::Rows tutorial;
};

// A demonstration marker measures against the tutorial row as a battle marker measures against
// the battle row: the same slots, size and field edges, placed higher so that the finger resting
// below a slot stays inside the window's picture. The Waterfall row rises whole with its starts;
// the Reflect target rises under the battle's starts.
TEST_F(TutorialQTESlotsViewTest, TheHandPlacedRowsAnswerWhatTheBattleRowsAnswerHigher) {
  struct Pair {
    ISlotRowView* battleRow;
    TutorialQTESlotsView* tutorialRow;
    int targets;
    bool startsRise;
  };
  for (const Pair& pair : {Pair{line, tutorial.line, 4, true}, Pair{reflect, tutorial.reflect, 1, false}}) {
    SCOPED_TRACE(pair.targets);
    ASSERT_EQ(pair.tutorialRow->TargetSlotCount(), pair.targets);
    EXPECT_EQ(pair.tutorialRow->GetSlotHeight(), pair.battleRow->GetSlotHeight());
    const float rise = pair.tutorialRow->GetTargetSlotPosition(0).y - pair.battleRow->GetTargetSlotPosition(0).y;
    EXPECT_GT(rise, 0.0f);
    const engine::Vector3 up{0.0f, rise, 0.0f};
    for (int i = -1; i <= 4; ++i) {
      SCOPED_TRACE(i);
      const bool target = i >= 0 && i < pair.targets;
      EXPECT_EQ(pair.tutorialRow->GetTargetSlot(i) != nullptr, target);
      ExpectSameSpot(pair.tutorialRow->GetTargetSlotPosition(i),
                     pair.battleRow->GetTargetSlotPosition(i) + (target ? up : engine::Vector3::Zero()));
      const bool start = pair.tutorialRow->GetStartSlot(i) != nullptr;
      ExpectSameSpot(pair.tutorialRow->GetStartingSlotPosition(i),
                     pair.battleRow->GetStartingSlotPosition(i) +
                         (start && pair.startsRise ? up : engine::Vector3::Zero()));
    }
    EXPECT_EQ(pair.tutorialRow->GetStartSlot(-1), nullptr);
    EXPECT_NE(pair.tutorialRow->GetStartSlot(3), nullptr);
  }
  for (const int direction : {-1, 1}) {
    EXPECT_NEAR(tutorial.reflect->GetEdgePosition(direction), reflect->GetEdgePosition(direction), 0.01f);
  }
  // The finger of a Waterfall demonstration rests on the model's first target slot.
  EXPECT_EQ(tutorial.line->GetTargetSlot(2)->gameObject()->GetName(), "TargetSlot2");
}

TEST_F(TutorialQTESlotsViewTest, ColourPulseAndTouchesOfTheHandPlacedRows) {
  auto effects = tutorial.reflect->gameObject()->GetComponentsInChildren<engine::ParticleSystem>();
  ASSERT_EQ(effects.size(), 2u);
  effects[0]->Main().startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.3f);
  tutorial.reflect->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  EXPECT_FLOAT_EQ(effects[0]->Main().startColor.r, 0.2f);
  EXPECT_FLOAT_EQ(effects[0]->Main().startColor.a, 0.3f);
  tutorial.line->SetColor({0.1f, 0.9f, 0.1f, 1.0f});
  int coloured = 0;
  for (engine::Image* image : tutorial.line->gameObject()->GetComponentsInChildren<engine::Image>()) {
    coloured += image->GetColor().g == 0.9f ? 1 : 0;
    // The row lies over the battle's markers and must not take their touches.
    EXPECT_FALSE(image->RaycastTarget()) << image->gameObject()->GetName();
  }
  // Four slots with frame and pulse, three links and two edges.
  EXPECT_EQ(coloured, 4 * 2 + 3 + 2);

  ASSERT_EQ(tutorial.line->PulsatingCanvasGroups().size(), 4u);
  engine::CanvasGroup* group = tutorial.line->PulsatingCanvasGroups().front().Get();
  tutorial.line->StartPulsating(0.5f);
  engine::HeadlessDriver::Step(0.5f, 0.01f);
  EXPECT_NEAR(group->Alpha(), 1.0f, 0.03f);
  tutorial.line->StopPulsating();
  const float stopped = group->Alpha();
  engine::HeadlessDriver::Step(0.3f, 0.01f);
  EXPECT_EQ(group->Alpha(), stopped);
  EXPECT_TRUE(tutorial.reflect->PulsatingCanvasGroups().empty());
}

TEST(TutorialQTESlotsView, ARowWithoutSlotsAnswersNothingAndASaneHeight) {
  SlotMarkerBattle battle(SlotMarkerBattle::Family::Reflect, "Markers/Reflect/TapEventView");
  auto* row = GameObject::Create("EmptyRow", battle.canvas)
                  ->AddComponent<GUI::QTEMarkers::QTESlots::TutorialLineQTESlotsView>();
  engine::LogCapture log;
  EXPECT_EQ(row->GetSlotHeight(), GUI::QTEMarkers::QTESlots::SlotRowParts::DEFAULT_SLOT_HEIGHT);
  EXPECT_EQ(row->GetTargetSlot(0), nullptr);
  EXPECT_EQ(row->GetTargetSlotPosition(0), engine::Vector3::Zero());
  EXPECT_EQ(row->GetEdgePosition(1), 0.0f);
  ASSERT_FALSE(log.Entries().empty());
}

} // namespace
} // namespace Marivel
