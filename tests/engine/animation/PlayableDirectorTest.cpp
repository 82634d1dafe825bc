/*
 * Plays a one-second timeline on a director and checks its clock, its state and how often it
 * reports a stop. The fixture builds a director for each test and counts Stopped events in stops,
 * so a test can tell a real stop from a call that changed nothing. Time moves only through the
 * engine's frame calls.
 */
#include "engine/animation/PlayableDirector.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct DirectorFixture : testing::Test {
  PlayableDirector* director = nullptr;
  int stops = 0;
  // The id that Add returned. TearDown needs it to unhook the lambda, which captures this fixture
  // and must not run once the fixture is gone.
  int handler = 0;

  void SetUp() override {
    director = GameObject::Create("Showtime")->AddComponent<PlayableDirector>();
    director->SetPlayableAsset(std::make_shared<TimelineAsset>(TimelineAsset{"showtime", 1.0}));
    handler = director->Stopped().Add([this](PlayableDirector*) { ++stops; });
  }
  // The director outlives the fixture until the reset destroys it, and stops then.
  void TearDown() override { director->Stopped().Remove(handler); }
};

} // namespace

TEST_F(DirectorFixture, PlaysToItsDurationOnScaledTimeThenStops) {
  EXPECT_DOUBLE_EQ(director->Duration(), 1.0);
  director->Play();
  Engine::Tick(0.5f);
  EXPECT_EQ(director->State(), PlayState::Playing);
  EXPECT_NEAR(director->GetTime(), 0.5, 1e-6);

  // At scale zero five seconds of frames add nothing, so the half second still missing is played
  // only after the scale is back at 1.
  Time::SetTimeScale(0.0f);
  Engine::Advance(5.0f, 0.5f);
  EXPECT_NEAR(director->GetTime(), 0.5, 1e-6);
  EXPECT_EQ(stops, 0);

  Time::SetTimeScale(1.0f);
  Engine::Tick(0.5f);
  EXPECT_EQ(director->State(), PlayState::Stopped);
  EXPECT_DOUBLE_EQ(director->GetTime(), 0.0);
  EXPECT_EQ(stops, 1);
}

TEST_F(DirectorFixture, PlayRestartsOnlyAStoppedDirectorAndPauseHolds) {
  director->Play();
  Engine::Tick(0.25f);
  // Play on a running director keeps its position at 0.25. After Pause it resumes from there, and
  // only after Stop does it begin at 0.
  director->Play();
  EXPECT_NEAR(director->GetTime(), 0.25, 1e-6);

  director->Pause();
  Engine::Tick(0.25f);
  EXPECT_NEAR(director->GetTime(), 0.25, 1e-6);
  director->Play();
  Engine::Tick(0.25f);
  EXPECT_NEAR(director->GetTime(), 0.5, 1e-6);

  director->Stop();
  EXPECT_EQ(stops, 1);
  director->Stop();
  EXPECT_EQ(stops, 1) << "stopping a stopped director raises nothing";
  director->Play();
  EXPECT_DOUBLE_EQ(director->GetTime(), 0.0);
}

TEST_F(DirectorFixture, SwitchingOffStopsAndSwitchingOnPlaysOnAwake) {
  director->Play();
  Engine::Tick(0.25f);
  director->gameObject()->SetActive(false);
  EXPECT_EQ(director->State(), PlayState::Stopped);
  EXPECT_EQ(stops, 1);

  // Changed while the object is off, so the next activation shows the flag's effect by itself.
  director->SetPlayOnAwake(false);
  director->gameObject()->SetActive(true);
  EXPECT_EQ(director->State(), PlayState::Stopped);
  director->gameObject()->SetActive(false);
  director->SetPlayOnAwake(true);
  director->gameObject()->SetActive(true);
  EXPECT_EQ(director->State(), PlayState::Playing);
}

TEST_F(DirectorFixture, HoldKeepsTheLastFrameAndLoopStartsOver) {
  director->SetExtrapolationMode(DirectorWrapMode::Hold);
  director->Play();
  // Runs half a second past the end: Hold stays at 1.0 and still counts as playing.
  Engine::Advance(1.5f, 0.25f);
  EXPECT_EQ(director->State(), PlayState::Playing);
  EXPECT_DOUBLE_EQ(director->GetTime(), 1.0);

  director->Stop();
  director->SetExtrapolationMode(DirectorWrapMode::Loop);
  director->Play();
  // 1.25 seconds over a length of 1.0 wraps to 0.25. The one stop counted below comes from the
  // explicit Stop above, so wrapping raises none.
  Engine::Advance(1.25f, 0.25f);
  EXPECT_NEAR(director->GetTime(), 0.25, 1e-6);
  EXPECT_EQ(stops, 1);
}
