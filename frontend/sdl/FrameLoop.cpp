/*
 * Runs the game frame by frame until something ends it. Each pass pumps the window's events, picks
 * the time step, ticks the engine, draws, and lets a FramePacer wait out the rest of the frame.
 * The frontend may be null, so the window steps are guarded. Every break leads to the same quit
 * notification and preference save.
 */
#include "frontend/sdl/FrameLoop.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/sdl/FramePacer.h"
#include "frontend/sdl/SdlFrontend.h"
#include "platform/rx/ApplicationEvents.h"

#include <algorithm>
#include <chrono>

namespace frontend::sdl {

int FrameLoop::Run(SdlFrontend* frontend, const FrameLoopSettings& settings) {
  using Clock = std::chrono::steady_clock;
  if (settings.Screenshot && frontend == nullptr) {
    engine::Debug::LogError("A screenshot needs a window; none was made");
    return 1;
  }
  // Quit requests counted before this point do not end the loop; only a later one lifts the count
  // above the baseline.
  const int quitBaseline = engine::Application::QuitRequestCount();
  const float fixedStep = settings.FixedStep > 0.0f ? settings.FixedStep : 1.0f / DefaultFrameRate;
  double gameTime = 0.0;
  int exitCode = 0;
  Clock::time_point last = Clock::now();
  FramePacer pacer(settings.FramePacing);
  if (frontend != nullptr) {
    frontend->SetVSync(settings.FramePacing == Pacing::RealTime ? VSync::On : VSync::Off);
  }
  while (true) {
    const Clock::time_point frameStart = Clock::now();
    if (frontend != nullptr) {
      frontend->PumpEvents();
      if (frontend->QuitRequested()) {
        break;
      }
    }
    if ((settings.StopFlag != nullptr && settings.StopFlag->load()) ||
        engine::Application::QuitRequestCount() > quitBaseline) {
      break;
    }
    float delta = fixedStep;
    if (settings.FramePacing == Pacing::RealTime) {
      // A stall of 2 seconds gives 0.1 here, so the game falls behind the clock instead of taking
      // one huge step.
      delta = std::clamp(std::chrono::duration<float>(frameStart - last).count(), 0.0f, MaxFrameSeconds);
    }
    // Moves on even when the tick is skipped, so a long stay in the background does not pile up
    // into the next delta.
    last = frameStart;
    const bool ticks = frontend == nullptr || frontend->ShouldTick();
    if (ticks) {
      engine::Engine::Tick(delta);
      gameTime += delta;
    }
    if (frontend != nullptr) {
      frontend->AfterTick(delta);
    }
    if (settings.StopAfterSeconds && gameTime >= *settings.StopAfterSeconds) {
      // The frontend is not null here: a screenshot without one has already returned 1 above.
      if (settings.Screenshot && !frontend->SaveScreenshot(*settings.Screenshot)) {
        exitCode = 1;
      }
      break;
    }
    if (frontend != nullptr) {
      frontend->Render();
    }
    if (ticks) {
      pacer.EndFrame({engine::Engine::TargetFrameRate(), frontend != nullptr ? frontend->DisplayRate() : 0,
                      frontend != nullptr ? frontend->Present() : Presentation::Headless});
    } else {
      // In the background, without running there, the game only waits for the window to come back.
      pacer.EndIdleFrame();
    }
  }
  platform::rx::ApplicationEvents::Quit();
  engine::PlayerPrefs::Save();
  return exitCode;
}

} // namespace frontend::sdl
