/*
 * Drives a CameraManager through its timelines on a simulated clock: an optional start timeline
 * that ends with IntroFinished, a cycle of regular or showtime timelines, and a finish timeline
 * that ends with SequenceFinished. Make wires both events into the trace, and Run advances frames
 * while Note adds the names of timelines that start, so one ordered list holds events and starts
 * together. A running cycle keeps a pending end in the main-thread scheduler, so tests that leave
 * one running dispose the camera.
 */
#include "dancers/camera/CameraManager.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/rx/MainThreadScheduler.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Marivel;
using Marivel::Camera::CameraManager;
using Marivel::Testing::FRAME;
using Sequence = ICameraManager::Sequence;

class CameraManagerTest : public testing::Test {
protected:
  void SetUp() override {
    engine::Debug::SetEnabled(true);
    rig = engine::GameObject::Create("CameraRig");
    info.CameraRig = rig;
    info.StartTimeline = Timeline("Start", 2.0);
    info.FinishTimeline = Timeline("Finish", 3.0);
    info.RegularTimelines = {Timeline("R0", 1.0), Timeline("R1", 1.5), Timeline("R2", 2.0)};
    info.ShowtimeTimelines = {Timeline("S0", 1.0), Timeline("S1", 1.0)};
    info.IdleCamera = engine::GameObject::Create("IdleCam", rig);
    info.IdleCamera->SetActive(false);
    for (const char* name : {"Vcam1", "Vcam2"}) {
      info.Vcams.push_back(engine::GameObject::Create(name, rig));
    }
    // The idle camera is listed among the Vcams too, so it must end up active although the others
    // in that list are switched off.
    info.Vcams.push_back(info.IdleCamera);
  }

  engine::PlayableDirector* Timeline(const std::string& name, double duration) {
    auto* director = engine::GameObject::Create(name, rig)->AddComponent<engine::PlayableDirector>();
    director->SetPlayableAsset(std::make_shared<engine::TimelineAsset>(engine::TimelineAsset{name, duration}));
    return director;
  }

  std::unique_ptr<CameraManager> Make() {
    // The lambda reads the showtime flag at each call, so a test can change it while the camera
    // runs.
    auto camera = std::make_unique<CameraManager>(info, [this] { return showtime; });
    camera->IntroFinished.Add([this] { trace.push_back("intro"); });
    camera->SequenceFinished.Add([this] { trace.push_back("finished"); });
    return camera;
  }

  // Runs frame by frame and notes every timeline that starts and every event raised.
  void Run(const CameraManager& camera, float seconds) {
    // FRAME is exact in binary, so the count does not drift: 2.0f - FRAME gives 127 ticks, one
    // short of two seconds.
    for (float t = 0.0f; t < seconds; t += FRAME) {
      engine::Engine::Tick(FRAME);
      Note(camera);
    }
  }
  void Note(const CameraManager& camera) {
    // Sampled after the tick, so an event raised during it is traced before the timeline that
    // follows. Tests also call Note right after a restart, since otherwise the first timeline
    // would be noted only after the next frame.
    engine::PlayableDirector* current = camera.CurrentTimeline();
    const engine::PlayState state = current != nullptr ? current->State() : engine::PlayState::Stopped;
    // A new timeline, or the same one played again after it had stopped at its end.
    if (current != nullptr &&
        (current != lastSeen || (lastState != engine::PlayState::Playing && state == engine::PlayState::Playing))) {
      trace.push_back(current->gameObject()->GetName());
    }
    lastSeen = current;
    lastState = state;
  }

  engine::GameObject* rig = nullptr;
  CameraManagerInfo info;
  bool showtime = false;
  std::vector<std::string> trace;
  engine::PlayableDirector* lastSeen = nullptr;
  engine::PlayState lastState = engine::PlayState::Stopped;
};

TEST_F(CameraManagerTest, StartsIdleWithEveryTimelineOff) {
  auto camera = Make();
  for (engine::PlayableDirector* timeline : info.RegularTimelines) {
    EXPECT_FALSE(timeline->gameObject()->ActiveSelf());
  }
  EXPECT_FALSE(info.StartTimeline->gameObject()->ActiveSelf());
  EXPECT_FALSE(info.Vcams[0]->ActiveSelf());
  EXPECT_FALSE(info.Vcams[1]->ActiveSelf());
  EXPECT_TRUE(info.IdleCamera->ActiveSelf());
  EXPECT_FLOAT_EQ(camera->StartTimelineDuration(), 2.0f);
}

TEST_F(CameraManagerTest, IntroEndsAfterItsLengthAndTheRegularCycleFollowsRoundAndRound) {
  auto camera = Make();
  camera->RestartSequence(Sequence::FromStart);
  Note(*camera);
  EXPECT_TRUE(info.StartTimeline->gameObject()->ActiveSelf());
  EXPECT_EQ(info.StartTimeline->State(), engine::PlayState::Playing);

  Run(*camera, 2.0f - FRAME);
  EXPECT_EQ(trace, std::vector<std::string>{"Start"});
  Run(*camera, 2 * FRAME);
  EXPECT_EQ(trace, (std::vector<std::string>{"Start", "intro", "R0"}));
  EXPECT_FALSE(info.StartTimeline->gameObject()->ActiveSelf());

  // 1 + 1.5 + 2 + 1 + a bit: R0 R1 R2 R0 R1.
  Run(*camera, 5.6f);
  EXPECT_EQ(trace, (std::vector<std::string>{"Start", "intro", "R0", "R1", "R2", "R0", "R1"}));

  // Restarting with the cycle begins at its first timeline again, without an intro.
  trace.clear();
  camera->RestartSequence(Sequence::Next);
  Note(*camera);
  Run(*camera, 1.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"R0", "R1"}));
  camera->Dispose();
}

TEST_F(CameraManagerTest, ShowtimeHasItsOwnCycleAndTheRegularOneRestartsAfterIt) {
  auto camera = Make();
  camera->RestartSequence(Sequence::Next);
  Note(*camera);
  // R0 ends after 1 s, and R1 is 0.2 s into its 1.5 s when showtime cuts in.
  Run(*camera, 1.2f);
  showtime = true;
  camera->RestartSequence(Sequence::Next);
  Note(*camera);
  // S0 and S1 last 1 s each, so 2.5 s show the wrap back to S0.
  Run(*camera, 2.5f);
  showtime = false;
  camera->RestartSequence(Sequence::Next);
  Note(*camera);
  Run(*camera, 0.5f);
  EXPECT_EQ(trace, (std::vector<std::string>{"R0", "R1", "S0", "S1", "S0", "R0"}));
  camera->Dispose();
}

TEST_F(CameraManagerTest, WithoutShowtimeTimelinesTheLastOneJustStays) {
  info.ShowtimeTimelines.clear();
  auto camera = Make();
  camera->RestartSequence(Sequence::Next);
  // Set without a restart, so it matters when R0 ends after 1 s: no showtime timeline can follow,
  // R0 stays current and no further end is scheduled.
  showtime = true;
  Run(*camera, 5.0f);
  EXPECT_EQ(camera->CurrentTimeline(), info.RegularTimelines[0]);
  EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), 0);
}

TEST_F(CameraManagerTest, FinishCutsTheCycleShortAndEndsTheSequenceOnce) {
  auto camera = Make();
  camera->RestartSequence(Sequence::Next);
  Note(*camera);
  Run(*camera, 0.5f);
  // R0 is cut at half its length, and its old end must not start R1 while the finish timeline
  // runs.
  camera->FinishSequence();
  Note(*camera);
  Run(*camera, 3.0f - FRAME);
  EXPECT_EQ(trace, (std::vector<std::string>{"R0", "Finish"}));
  // Ten more seconds would expose a second event or a cycle that starts again.
  Run(*camera, 10.0f);
  EXPECT_EQ(trace, (std::vector<std::string>{"R0", "Finish", "finished"}));
  // The finish timeline stays current.
  EXPECT_EQ(camera->CurrentTimeline(), info.FinishTimeline);
  EXPECT_FALSE(info.RegularTimelines[0]->gameObject()->ActiveSelf());
}

TEST_F(CameraManagerTest, TimeScaleZeroHoldsTimelinesAndTheirEnds) {
  auto camera = Make();
  camera->RestartSequence(Sequence::FromStart);
  Note(*camera);
  Run(*camera, 1.0f);
  engine::Time::SetTimeScale(0.0f);
  Run(*camera, 10.0f);
  EXPECT_EQ(trace, std::vector<std::string>{"Start"});
  // About 1 s was played before the freeze; the tolerance of 0.05 s allows about three frames.
  EXPECT_NEAR(info.StartTimeline->GetTime(), 1.0, 0.05);
  engine::Time::SetTimeScale(1.0f);
  // The start timeline still has 1 s to go; 1.1 s cover it and let R0 begin.
  Run(*camera, 1.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"Start", "intro", "R0"}));
  camera->Dispose();
}

TEST_F(CameraManagerTest, MissingTimelinesStillEndTheirStepSoTheBattleGoesOn) {
  info.StartTimeline = nullptr;
  info.FinishTimeline = nullptr;
  auto camera = Make();
  engine::LogCapture log;
  camera->RestartSequence(Sequence::FromStart);
  // Without a timeline there is no length to wait for, so the intro event and R0 arrive within two
  // frames.
  Run(*camera, 2 * FRAME);
  camera->FinishSequence();
  Run(*camera, 2 * FRAME);
  EXPECT_EQ(trace, (std::vector<std::string>{"intro", "R0", "finished"}));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "The camera's start timeline is missing; its sequence step ends at once"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "The camera's finish timeline is missing; its sequence step ends at once"));
}

TEST_F(CameraManagerTest, DisposalDestroysTheRigAndCancelsThePendingEnd) {
  auto camera = Make();
  camera->RestartSequence(Sequence::FromStart);
  camera->Dispose();
  EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), 0);
  // Taken before the frames run, because the raw pointer cannot tell whether the rig is still
  // alive.
  engine::Ref<engine::GameObject> rigRef(rig);
  Run(*camera, 3.0f);
  EXPECT_FALSE(rigRef.IsAlive());
  // Three seconds exceed the intro's two, so an end that was not cancelled would add "intro" here.
  // "Start" is allowed, as the timeline may still be noted as current.
  EXPECT_TRUE(trace.empty() || trace == std::vector<std::string>{"Start"});
  // Nothing is left to drive: later requests start nothing.
  const std::vector<std::string> traced = trace;
  camera->RestartSequence(Sequence::Next);
  camera->FinishSequence();
  Run(*camera, FRAME);
  EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), 0);
  EXPECT_EQ(trace, traced);
}

} // namespace
