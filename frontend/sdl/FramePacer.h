#pragma once

#include "frontend/sdl/FrameLoop.h"

#include <chrono>
#include <functional>

namespace frontend::sdl {

// How the frames reach a screen, which decides what they are paced to.
enum class Presentation {
  // No window: paced to the game's target frame rate alone.
  Headless,
  // A window whose presenting does not wait for the display (offscreen, some virtual displays):
  // paced to the target frame rate, capped at the display's rate (or a desktop rate when the
  // display gives none).
  Immediate,
  // A window whose presenting waits for the display's refresh: the display sets the pace.
  VSync
};

// What one frame is paced to.
struct FrameRates {
  // The game's target frame rate; 0 or less when the game sets none.
  int Target = 0;
  // The display's refresh rate; 0 when the display gives none.
  int Display = 0;
  Presentation Present = Presentation::Headless;
};

// Ends each frame of the real-time loop by sleeping until the next one is due, so that a window
// presents at a rate a display can show instead of spinning. Deadlines follow each other by one
// frame, whenever the sleep actually ends, so a late wake-up does not slow the rate down; a loop
// more than a frame behind starts again from now instead of rushing to catch up. With fixed steps
// (screenshots, tests) it never waits: nobody watches, the frames run as fast as they can.
class FramePacer {
public:
  using Clock = std::chrono::steady_clock;
  using NowFunction = std::function<Clock::time_point()>;
  using SleepFunction = std::function<void(Clock::time_point)>;

  // Frame rate when the game sets none.
  static constexpr int DefaultFrameRate = FrameLoop::DefaultFrameRate;
  // Cap in a window when the display does not say its rate.
  static constexpr int DesktopFrameRate = 240;
  // With the display's vertical sync, the pacer only stands guard this far above the display's
  // rate: a working sync always leads, one that does not wait is still held near the display.
  static constexpr double VSyncHeadroom = 1.25;
  // The wait between looks while the game is in the background and not allowed to run there.
  static constexpr std::chrono::milliseconds BackgroundWait{100};

  explicit FramePacer(Pacing pacing);
  // With a clock and a sleep of the caller's (tests).
  FramePacer(Pacing pacing, NowFunction now, SleepFunction sleepUntil);

  // Frames a second that the pacer allows for these rates.
  static double Ceiling(const FrameRates& rates);
  // Ends a frame: waits until the next one is due.
  void EndFrame(const FrameRates& rates);
  // Ends a frame in the background: a long wait, after which pacing starts again from now.
  void EndIdleFrame();

private:
  Pacing pacing;
  NowFunction now;
  SleepFunction sleepUntil;
  bool started = false;
  Clock::time_point due;
};

} // namespace frontend::sdl
