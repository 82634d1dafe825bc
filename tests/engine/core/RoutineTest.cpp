/*
 * Checks how coroutines are driven by the frame loop. Starting a routine runs it at once up to its
 * first wait, and later ticks resume it when its frame, time or condition has come. Each Host logs
 * its progress in steps, so a test can tell how far a routine got. A routine ends by finishing,
 * throwing, being stopped, or losing its active host.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

class Host : public Component {
public:
  std::vector<std::string> steps;

  Routine Frames() {
    steps.push_back("begin");
    co_await NextFrame{};
    steps.push_back("frame");
    co_await WaitForSeconds{0.5f};
    steps.push_back("scaled");
    co_await WaitForSecondsRealtime{0.5f};
    steps.push_back("real");
  }

  Routine Child() {
    steps.push_back("child");
    co_await NextFrame{};
    steps.push_back("child done");
  }

  Routine Parent() {
    // Waiting on another routine starts it straight away, so "child" is logged inside
    // StartRoutine.
    co_await Child();
    steps.push_back("parent after child");
  }

  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
  }

  bool flag = false;
  Routine Waits() {
    // The condition reads the host's member through this, so the host must outlive the wait.
    co_await WaitUntil{[this] { return flag; }};
    steps.push_back("flag seen");
  }
};

Host* MakeHost() { return GameObject::Create("Host")->AddComponent<Host>(); }

} // namespace

TEST(Routine, RunsToItsFirstWaitInsideStartThenByFrameAndTime) {
  Host* host = MakeHost();
  RoutineHandle handle = host->StartRoutine(host->Frames());
  EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
  Engine::Tick(0.1f);
  EXPECT_EQ(host->steps.back(), "frame");
  // The scaled wait of 0.5 began in the tick above; 0.45 seconds in steps of 0.05 leave it short.
  Engine::Advance(0.45f, 0.05f);
  EXPECT_EQ(host->steps.back(), "frame");
  // Brings the total to 0.55, past the 0.5 needed, and the real-time wait begins.
  Engine::Advance(0.1f, 0.05f);
  EXPECT_EQ(host->steps.back(), "scaled");
  EXPECT_TRUE(handle.IsRunning());
  Engine::Advance(0.6f, 0.05f);
  EXPECT_EQ(host->steps.back(), "real");
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsGoOn) {
  Host* scaled = MakeHost();
  scaled->StartRoutine(scaled->Frames());
  Engine::Tick(0.1f);
  Time::SetTimeScale(0.0f);
  // Five seconds pass on the real clock, but at scale zero none of it counts for the scaled wait.
  Engine::Advance(5.0f, 0.1f);
  EXPECT_EQ(scaled->steps.back(), "frame");
  Time::SetTimeScale(1.0f);
  Engine::Advance(0.6f, 0.1f);
  EXPECT_EQ(scaled->steps.back(), "scaled");
  Time::SetTimeScale(0.0f);
  // The wait now pending runs on real time, so 0.6 seconds complete it although the scale is zero
  // again.
  Engine::Advance(0.6f, 0.1f);
  EXPECT_EQ(scaled->steps.back(), "real");
}

TEST(Routine, NestedRoutineRunsToItsEndFirst) {
  Host* host = MakeHost();
  host->StartRoutine(host->Parent());
  EXPECT_EQ(host->steps, (std::vector<std::string>{"child"}));
  Engine::Tick(0.016f);
  // One tick resumes the child, ends it and carries on in the parent, without a further frame
  // between them.
  EXPECT_EQ(host->steps, (std::vector<std::string>{"child", "child done", "parent after child"}));
}

TEST(Routine, StopsWhenTheHostIsDeactivatedOrStopped) {
  Host* host = MakeHost();
  RoutineHandle handle = host->StartRoutine(host->Waits());
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  // Reactivating does not revive the routine: the flag is true and a frame passes, yet no step is
  // logged.
  host->gameObject()->SetActive(true);
  host->flag = true;
  Engine::Tick(0.016f);
  EXPECT_TRUE(host->steps.empty());

  RoutineHandle again = host->StartRoutine(host->Waits());
  host->StopRoutine(again);
  Engine::Tick(0.016f);
  EXPECT_TRUE(host->steps.empty());
  // A fresh start with the flag already set shows that the earlier silence came from stopping, not
  // from the condition.
  host->StartRoutine(host->Waits());
  Engine::Tick(0.016f);
  EXPECT_EQ(host->steps, (std::vector<std::string>{"flag seen"}));
}

TEST(Routine, AnExceptionEndsTheRoutineWithALogLine) {
  LogCapture capture;
  Host* host = MakeHost();
  RoutineHandle handle = host->StartRoutine(host->Throws());
  Engine::Tick(0.016f);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Exception in routine: routine broke"));
}

TEST(Routine, DestroyingTheHostEndsItsRoutines) {
  Host* host = MakeHost();
  RoutineHandle handle = host->StartRoutine(host->Waits());
  Object::Destroy(host->gameObject());
  Engine::Tick(0.016f);
  EXPECT_FALSE(handle.IsRunning());
}
