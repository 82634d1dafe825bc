/*
 * Checks the event tutorial window and the mix message without a battle HUD. One test closes the
 * window through its OK button, another compares the press and hold times computed for
 * demonstration events, and the last steps time until the message closes itself.
 */
#include "hud/tutorial/EventTutorialWindowView.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "hud/tutorial/TutorialMixMessageView.h"

#include <gtest/gtest.h>

namespace {

using Marivel::EventModel;
using Marivel::EventTypes;
using Marivel::QTEType;
using Marivel::GUI::EventTutorialWindowView;

TEST(EventTutorialWindowViewTest, WithoutABattleHudTheWindowCanStillBeClosed) {
  engine::GameObject* root = engine::GameObject::Create("EventTutorialWindowView");
  EventTutorialWindowView::BuildTemplate(*root);
  auto* window = root->GetComponent<EventTutorialWindowView>();
  int okRuns = 0;
  int closed = 0;
  window->OnClosedEvent.Add([&] { ++closed; });
  Marivel::EventTutorialDialogData data;
  data.Text = "Tap it";
  data.EventType = EventTypes::Tap;
  data.OkAction = [&] { ++okRuns; };
  // The closed handler and OkAction are set before this call, and the single click below must run
  // each exactly once.
  window->Initialize(data);
  ASSERT_TRUE(window->IsOkButtonShown());
  EXPECT_FALSE(window->IsDemonstrating());
  EXPECT_TRUE(engine::HeadlessDriver::Click("OkButton"));
  EXPECT_EQ(okRuns, 1);
  EXPECT_EQ(closed, 1);
}

TEST(EventTutorialWindowViewTest, PressesComeWhenTheFamilyExpectsThem) {
  struct Case {
    EventTypes type;
    QTEType family;
    float press;
    float hold;
  };
  // Press time depends on both type and family: a Tap is pressed at 1.5 in Bubble but at 1.225 in
  // Reflect. Hold time is asked of the model alone, so both Hold rows expect 1.0.
  const Case cases[] = {
      {EventTypes::Tap, QTEType::Bubble, 1.5f, 0.1f},      {EventTypes::Double, QTEType::Waterfall, 1.5f, 0.1f},
      {EventTypes::Tap, QTEType::Reflect, 1.225f, 0.1f},   {EventTypes::Hold, QTEType::Waterfall, 1.6f, 1.0f},
      {EventTypes::Hold, QTEType::Reflect, 1.3f, 1.0f},    {EventTypes::Swipe, QTEType::Reflect, 1.6f, 0.5f},
      {EventTypes::Showtime, QTEType::Bubble, 1.6f, 0.1f},
  };
  for (const Case& c : cases) {
    const auto model = EventTutorialWindowView::CreateModel(c.type);
    EXPECT_NEAR(EventTutorialWindowView::PressTime(*model, c.family), c.press, 1e-5f) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(EventTutorialWindowView::HoldTime(*model), c.hold);
  }
  const auto swipe = EventTutorialWindowView::CreateModel(EventTypes::Swipe);
  // The swipe runs from left to right, symmetrically about zero.
  EXPECT_FLOAT_EQ(swipe->PositionXFirst(), -0.05f);
  EXPECT_FLOAT_EQ(swipe->PositionXSecond(), 0.05f);
  const auto twin = EventTutorialWindowView::CreateModel(EventTypes::Double);
  EXPECT_EQ(twin->Score(), 50.0f);
  EXPECT_EQ(twin->FirstStartingSlotIndex(), 1);
}

TEST(EventTutorialWindowViewTest, TheMixMessageWaitsTheDelayItWasMadeWith) {
  engine::GameObject* object = engine::GameObject::Create("Mix");
  auto* view = object->AddComponent<Marivel::GUI::TutorialMixMessageView>();
  view->SetAutoCloseDelay(1.0f);
  int closed = 0;
  view->Show([&] { ++closed; });
  // The message outlasts its delay of 1.0: it is still shown after 2.0 s and must be gone by 4.1
  // s, having called back once.
  engine::HeadlessDriver::Step(2.0f);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(view->IsShown());
  engine::HeadlessDriver::Step(2.1f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(view->IsShown());
}

} // namespace
