/*
 * Plays a double bubble marker in a simulated battle and presses its two icons with queued pointer
 * events. The marker answers with one ratio once both icons count as pressed, whether by two
 * fingers or by a mouse with its second button. Events are only queued, so each step is followed
 * by frames before the recorded ratios are read. The battle collects ratios and hidden events
 * across showings, and cases that show the marker twice clear the ratios in between.
 */
#include "hud/markers/bubble/DoubleBubbleGraphicComponent.h"

#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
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

class DoubleBubble : public testing::Test {
protected:
  void ShowDouble() {
    // Positions are fractions of the screen measured from its centre: x = -0.2 lands at (0.5 -
    // 0.2) × 1920 = 576, and x = 0.1 at 0.6 × 1920 = 1152.
    battle.Show(MakeEvent(EventTypes::Double, LIFE_TIME, 0.0f, {-0.2f, 0.0f}, {0.1f, 0.0f}));
    battle.StepTo(FADE_IN + 0.5f);
  }
  // Looked up by object name on each call, so it belongs after ShowDouble, when the icons have
  // been placed.
  engine::Vector2 First() const { return battle.PointOf("Interactable"); }
  engine::Vector2 Second() const { return battle.PointOf("OtherInteractable"); }

  MarkerBattle battle{MarkerTemplates::BUBBLE_DOUBLE};
};

TEST_F(DoubleBubble, TheSecondIconSitsAtTheSecondPoint) {
  ShowDouble();
  EXPECT_NEAR(First().x, 0.3f * 1920.0f, 0.5f);
  EXPECT_NEAR(Second().x, 0.6f * 1920.0f, 0.5f);
  EXPECT_NEAR(Second().y, 540.0f, 0.5f);
  EXPECT_NEAR(battle.view->SecondPosition().x, 0.6f * 1920.0f, 0.5f);
}

TEST_F(DoubleBubble, AnswersWhenBothIconsAreHeldAtOnce) {
  ShowDouble();
  EventSystem::QueuePointerDown(0, First());
  HeadlessDriver::Frames(2);
  EXPECT_TRUE(battle.ratios.empty()) << "one icon is not enough";
  EventSystem::QueuePointerDown(1, Second());
  HeadlessDriver::Frames(2);
  // Exactly one answer for the pair. The ratio depends on when the press comes, so the tolerance
  // allows for the frames spent on handling input.
  ASSERT_EQ(battle.ratios.size(), 1u);
  EXPECT_NEAR(battle.ratios.front(), 0.55f, FRAME_SLACK);
}

// A mouse has one pointer: while it holds either icon, its second button presses the other.
TEST_F(DoubleBubble, MouseSecondButton) {
  for (const bool holdSecondIcon : {false, true}) {
    SCOPED_TRACE(holdSecondIcon ? "holding the second icon" : "holding the first icon");
    battle.ratios.clear();
    ShowDouble();
    // Presses button 1 as a companion of pointer 0 before that pointer holds an icon; such a press
    // must not count for either icon.
    EventSystem::QueueCompanionDown(1, 0);
    HeadlessDriver::Frames(2);
    EXPECT_TRUE(battle.ratios.empty()) << "nothing held yet";
    EventSystem::QueuePointerDown(0, holdSecondIcon ? Second() : First());
    HeadlessDriver::Frames(2);
    EXPECT_TRUE(battle.ratios.empty());
    EventSystem::QueueCompanionDown(1, 0);
    HeadlessDriver::Frames(2);
    ASSERT_EQ(battle.ratios.size(), 1u);
    EXPECT_NEAR(battle.ratios.front(), 0.55f, FRAME_SLACK);
    EventSystem::QueueCompanionUp(1);
    EventSystem::QueuePointerUp(0, holdSecondIcon ? Second() : First());
    // Lets the marker hide completely, so the next pass can show it afresh. hiddenTypes is not
    // cleared, hence one entry after the first pass and two after the second.
    HeadlessDriver::Step(2.0f);
    ASSERT_EQ(battle.hiddenTypes.size(), holdSecondIcon ? 2u : 1u);
  }
}

TEST_F(DoubleBubble, AReleaseOverAnIconWithdrawsItsPressButSlidingOffKeepsIt) {
  ShowDouble();
  // Pressed and released over the first icon: withdrawn.
  EventSystem::QueuePointerDown(0, First());
  EventSystem::QueuePointerUp(0, First());
  // The second icon is held alone here. Had the first press survived its release, this would
  // complete the pair and give a ratio.
  EventSystem::QueuePointerDown(1, Second());
  HeadlessDriver::Frames(2);
  EXPECT_TRUE(battle.ratios.empty());
  // Released over its own icon, so this press is withdrawn too and the next part starts with
  // neither icon pressed.
  EventSystem::QueuePointerUp(1, Second());
  HeadlessDriver::Frames(1);

  // Pressed on the first icon, lifted far away: kept, so the second icon alone completes it.
  const engine::Vector2 away{100.0f, 100.0f};
  EventSystem::QueuePointerDown(0, First());
  EventSystem::QueuePointerMove(0, away);
  // Where the finger lifts decides: away from the icon the press stays, so a slipping finger does
  // not lose it.
  EventSystem::QueuePointerUp(0, away);
  HeadlessDriver::Frames(2);
  EXPECT_TRUE(battle.ratios.empty());
  EventSystem::QueuePointerDown(1, Second());
  HeadlessDriver::Frames(2);
  EXPECT_EQ(battle.ratios.size(), 1u);
}

TEST_F(DoubleBubble, APressOfTheLastShowingDoesNotCountForTheNext) {
  ShowDouble();
  const engine::Vector2 away{100.0f, 100.0f};
  EventSystem::QueuePointerDown(0, First());
  EventSystem::QueuePointerUp(0, away);
  // The first wait lets the marker time out with -1, the second lets it finish hiding before it is
  // shown again.
  HeadlessDriver::Step(2.0f);
  ASSERT_EQ(battle.ratios, std::vector<float>{-1.0f}) << "timed out with one icon pressed";
  HeadlessDriver::Step(2.0f);
  ASSERT_EQ(battle.hiddenTypes.size(), 1u);

  battle.ratios.clear();
  ShowDouble();
  // If the press kept from the first showing were still there, this one would complete the pair at
  // once.
  EventSystem::QueuePointerDown(1, Second());
  HeadlessDriver::Frames(2);
  EXPECT_TRUE(battle.ratios.empty()) << "the first icon was pressed in the previous showing only";
}

} // namespace
