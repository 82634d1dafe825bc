/*
 * Runs the frame loop with no window and checks what ends it and what it returns: a quit request,
 * elapsed game time, a stop flag or a failed screenshot. Fixed steps make game time depend on the
 * number of frames, so exact counts can be expected.
 */
#include "frontend/sdl/FrameLoop.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "platform/rx/ApplicationEvents.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using frontend::sdl::FrameLoop;
using frontend::sdl::FrameLoopSettings;
using frontend::sdl::Pacing;

// Asks the game to quit on its third frame.
class QuitOnThirdFrame : public engine::Component {
public:
  int frames = 0;

protected:
  void Update() override {
    if (++frames == 3) {
      engine::Application::Quit();
    }
  }
};

TEST(FrameLoopTest, HeadlessLoopEndsOnAQuitRequestAndRaisesQuit) {
  auto* quitter = engine::GameObject::Create("Quitter")->AddComponent<QuitOnThirdFrame>();
  int quits = 0;
  auto subscription = platform::rx::ApplicationEvents::OnApplicationQuit([&] { ++quits; });
  FrameLoopSettings loop;
  loop.FramePacing = Pacing::FixedStep;
  // A backstop: the quit request on frame 3 should end the loop long before this.
  loop.StopAfterSeconds = 10.0;
  EXPECT_EQ(FrameLoop::Run(nullptr, loop), 0);
  EXPECT_EQ(quitter->frames, 3);
  EXPECT_EQ(quits, 1);
}

TEST(FrameLoopTest, StopsAfterTheGameTimeOrTheStopFlag) {
  FrameLoopSettings loop;
  loop.FramePacing = Pacing::FixedStep;
  loop.FixedStep = 0.25f;
  loop.StopAfterSeconds = 1.0;
  // The frame counter runs on across calls, so the test works with differences.
  const int start = engine::Time::FrameCount();
  EXPECT_EQ(FrameLoop::Run(nullptr, loop), 0);
  // 1.0 s in steps of 0.25 s is four frames.
  EXPECT_EQ(engine::Time::FrameCount() - start, 4);

  std::atomic<bool> stop{true};
  // Clears the time limit so that the flag alone can end this run. It is already set, so no
  // further frame is counted.
  loop.StopAfterSeconds.reset();
  loop.StopFlag = &stop;
  EXPECT_EQ(FrameLoop::Run(nullptr, loop), 0);
  EXPECT_EQ(engine::Time::FrameCount() - start, 4);
}

TEST(FrameLoopTest, AScreenshotWithoutAWindowFails) {
  FrameLoopSettings loop;
  loop.FramePacing = Pacing::FixedStep;
  loop.StopAfterSeconds = 0.0;
  loop.Screenshot = "never.png";
  // With a null window there is no picture to save, which is reported as exit code 1.
  EXPECT_EQ(FrameLoop::Run(nullptr, loop), 1);
}

} // namespace
