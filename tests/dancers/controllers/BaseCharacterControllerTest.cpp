/*
 * Runs PlayerCharacterController against recording views to pin down the behaviour of its base
 * class: a dance advances in fragments of 16 s, the index goes to the views, and listeners hear of
 * new fragments and timing. An index of -1 means idle, and -2 goes to the views on a break.
 * ContinuePlaying starts or resumes, BreakSequence halts but keeps the index, Stop and Rewind go
 * back to idle, and Dispose ends the updates. RunSeconds makes time pass between these calls.
 */
#include "dancers/controllers/PlayerCharacterController.h"

#include "engine/core/Time.h"
#include "foundation/helpers/game/DanceProgressHelper.h"
#include "platform/rx/MainThreadScheduler.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Marivel;
using Marivel::Dancers::BaseCharacterController;
using Marivel::Dancers::PlayerCharacterController;
using Marivel::Helpers::DanceProgressHelper;
using Marivel::Testing::FakeDanceView;
using Marivel::Testing::RunSeconds;

constexpr float FRAGMENT = BaseCharacterController::FRAGMENT_LENGTH;

class BaseCharacterControllerTest : public testing::Test {
protected:
  BaseCharacterControllerTest() : controller(CharacterModel("p1"), {&female, &male}) {
    controller.NewFragment.Add([this] { events += "F"; });
    controller.TimingChanged.Add([this] { events += "T"; });
  }

  // Both views are declared ahead of the controller, which is given pointers to them, so they are
  // built before it and destroyed after it.
  FakeDanceView female;
  FakeDanceView male;
  PlayerCharacterController controller;
  // Letters in the order raised: F for a new fragment, T for a timing change.
  std::string events;
};

TEST_F(BaseCharacterControllerTest, StartsIdleAndFirstContinueStartsFragmentZeroOnce) {
  EXPECT_EQ(controller.Model().CurrentAnimationFragment, -1);
  EXPECT_FLOAT_EQ(controller.Model().CurrentFragmentProgress(), 0.0f);

  controller.ContinuePlaying();
  EXPECT_EQ(controller.Model().CurrentAnimationFragment, 0);
  EXPECT_EQ(events, "F");
  EXPECT_EQ(female.indices, std::vector<int>{0});
  EXPECT_EQ(male.indices, std::vector<int>{0});

  // A running fragment is neither restarted nor announced again.
  RunSeconds(4.0f);
  controller.ContinuePlaying();
  EXPECT_EQ(controller.Model().CurrentAnimationFragment, 0);
  // F is counted on its own, because each frame adds a T to the same string.
  EXPECT_EQ(std::count(events.begin(), events.end(), 'F'), 1);
  // 4 s of a 16 s fragment.
  EXPECT_NEAR(controller.Model().CurrentFragmentProgress(), 0.25f, 0.01f);
}

TEST_F(BaseCharacterControllerTest, FragmentsFollowEverySixteenSecondsWithoutUpperBound) {
  controller.ContinuePlaying();
  // 97 s in all: fragments begin at 0, 16, 32 and so on up to 96, which starts the seventh.
  RunSeconds(6 * FRAGMENT + 1.0f);
  // Seven fragments: the index goes on to 6 (the view caps what it plays, not the controller).
  EXPECT_EQ(controller.Model().CurrentAnimationFragment, 6);
  EXPECT_EQ(female.indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(std::count(events.begin(), events.end(), 'F'), 7);
}

TEST_F(BaseCharacterControllerTest, ContinueAfterBreakResumesItsFragmentCappedAtTheLastLevel) {
  struct Case {
    int fragmentsBeforeBreak;
    int resumedAt;
  };
  // A break in fragment 8 resumes at 5, the last level, while 3 and 0 lie below the cap and come
  // back unchanged.
  for (const Case c : {Case{3, 3}, Case{8, 5}, Case{0, 0}}) {
    SCOPED_TRACE(c.fragmentsBeforeBreak);
    PlayerCharacterController dancer(CharacterModel("p2"), {&female});
    dancer.ContinuePlaying();
    RunSeconds(static_cast<float>(c.fragmentsBeforeBreak) * FRAGMENT + 1.0f);
    ASSERT_EQ(dancer.Model().CurrentAnimationFragment, c.fragmentsBeforeBreak);

    dancer.BreakSequence();
    EXPECT_EQ(female.indices.back(), -2);
    EXPECT_EQ(dancer.Model().CurrentAnimationFragment, c.fragmentsBeforeBreak);
    EXPECT_FLOAT_EQ(dancer.Model().CurrentFragmentProgress(), 0.0f);
    // Broken: no fragment follows by itself.
    RunSeconds(FRAGMENT + 1.0f);
    EXPECT_EQ(dancer.Model().CurrentAnimationFragment, c.fragmentsBeforeBreak);

    dancer.ContinuePlaying();
    EXPECT_EQ(dancer.Model().CurrentAnimationFragment, c.resumedAt);
    EXPECT_EQ(female.indices.back(), c.resumedAt);
    EXPECT_FLOAT_EQ(dancer.Model().CurrentFragmentProgress(), 0.0f);
    dancer.Dispose();
  }
}

TEST_F(BaseCharacterControllerTest, StopAndRewindGoIdleAndRaiseTimingThenFragmentOnce) {
  // The same controller goes through both passes, so the second also shows that a stopped one can
  // start over.
  for (const bool rewind : {false, true}) {
    SCOPED_TRACE(rewind);
    controller.ContinuePlaying();
    RunSeconds(FRAGMENT + 1.0f);
    events.clear();
    rewind ? controller.Rewind() : controller.Stop();
    EXPECT_EQ(events, "TF");
    EXPECT_EQ(controller.Model().CurrentAnimationFragment, -1);
    EXPECT_EQ(female.indices.back(), -1);
    EXPECT_FALSE(controller.IsFragmentRunning());
    // The next start is fragment 0 again.
    controller.ContinuePlaying();
    EXPECT_EQ(controller.Model().CurrentAnimationFragment, 0);
    // Back to idle, so that the next pass begins at fragment 0.
    controller.Stop();
  }
}

TEST_F(BaseCharacterControllerTest, TimingIsRaisedEveryFrameAndStopsWithDisposal) {
  controller.ContinuePlaying();
  // Drops what the start raised, leaving only what the ten frames add.
  events.clear();
  RunSeconds(10 * Marivel::Testing::FRAME);
  EXPECT_EQ(events, std::string(10, 'T'));

  controller.Dispose();
  events.clear();
  RunSeconds(FRAGMENT + 1.0f);
  EXPECT_EQ(events, "");
  // Disposal keeps the last index, unlike Stop, which sets it to -1.
  EXPECT_EQ(controller.Model().CurrentAnimationFragment, 0);
  EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), 0);
}

TEST_F(BaseCharacterControllerTest, TimeScaleZeroFreezesFragmentsAndTheirProgress) {
  controller.ContinuePlaying();
  RunSeconds(8.0f);
  const float progress = controller.Model().CurrentFragmentProgress();
  engine::Time::SetTimeScale(0.0f);
  // Three fragment lengths would move the index on if unscaled time counted.
  RunSeconds(3 * FRAGMENT);
  EXPECT_EQ(controller.Model().CurrentAnimationFragment, 0);
  EXPECT_FLOAT_EQ(controller.Model().CurrentFragmentProgress(), progress);

  engine::Time::SetTimeScale(1.0f);
  // 8 s before the freeze plus 8.5 s make 16.5 s, just past the end of the first fragment.
  RunSeconds(8.5f);
  EXPECT_EQ(controller.Model().CurrentAnimationFragment, 1);
}

TEST_F(BaseCharacterControllerTest, APairSharesTheMidpointOfItsHipsAsSwapPivot) {
  female.hips = {-1.0f, 1.0f, 0.0f};
  male.hips = {3.0f, 1.0f, 2.0f};
  controller.ContinuePlaying();
  controller.BreakSequence();
  controller.Stop();
  // Half the sum of both hips: (-1 + 3) / 2, (1 + 1) / 2 and (0 + 2) / 2. Each of the three calls
  // above sends it once, hence three entries.
  const engine::Vector3 mid{1.0f, 1.0f, 1.0f};
  EXPECT_EQ(female.pivots, (std::vector<engine::Vector3>{mid, mid, mid}));
  EXPECT_EQ(male.pivots, female.pivots);

  // A single dancer has no pair to mirror around.
  FakeDanceView solo;
  PlayerCharacterController single(CharacterModel("p3"), {&solo});
  single.ContinuePlaying();
  EXPECT_TRUE(solo.pivots.empty());
  EXPECT_EQ(solo.indices, std::vector<int>{0});
}

TEST_F(BaseCharacterControllerTest, ReactionsEffectsAndDanceTypeReachEveryView) {
  controller.PlayReaction(DanceReaction::Positive);
  controller.PlayReaction(DanceReaction::Negative);
  controller.PlayPreMatchReaction();
  // Level 0 stands for Positive, 1 for Negative and 2 for the pre-match reaction, in the order of
  // the calls.
  const std::vector<int> expected{DanceProgressHelper::GetReactionLevel(0), DanceProgressHelper::GetReactionLevel(1),
                                  DanceProgressHelper::GetReactionLevel(2)};
  EXPECT_EQ(female.triggers, expected);
  EXPECT_EQ(male.triggers, expected);

  controller.PlayShowtimeEffect();
  controller.StopShowtimeEffect();
  controller.SetDanceType(DanceType::Latino);
  for (const FakeDanceView* view : {&female, &male}) {
    EXPECT_EQ(view->showtimePlays, 1);
    EXPECT_EQ(view->showtimeStops, 1);
    EXPECT_EQ(view->danceTypes, std::vector<DanceType>{DanceType::Latino});
  }
  // Reactions leave the fragment state alone.
  EXPECT_EQ(controller.Model().CurrentAnimationFragment, -1);
}

TEST_F(BaseCharacterControllerTest, ViewsIsAFreshCopyInCreationOrder) {
  auto views = controller.Views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0], &female);
  EXPECT_EQ(views[1], &male);
  // Clears the local list; the controller must still report both views afterwards.
  views.clear();
  EXPECT_EQ(controller.Views().size(), 2u);
}

TEST(PlayerCharacterControllerTest, WithoutViewsEveryCallIsHarmless) {
  PlayerCharacterController controller(CharacterModel("nobody"), {});
  // A player's dancer must accept an event even when the event controller is null.
  controller.ReceiveEvent(nullptr, Marivel::Testing::TapEvent(1.0f));
  controller.ContinuePlaying();
  controller.BreakSequence();
  controller.PlayReaction(DanceReaction::Positive);
  controller.PlayShowtimeEffect();
  controller.Stop();
  EXPECT_TRUE(controller.Views().empty());
  // A player has no seeded generator, in contrast to a bot, whose SeedRandom returns the one it
  // rolls with.
  EXPECT_EQ(controller.SeedRandom(), nullptr);
  EXPECT_EQ(controller.Model().PlayerId, "nobody");
}

} // namespace
