#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

namespace frontend::sdl {

class SdlFrontend;

enum class Pacing {
  // Frames follow the clock (the game as it is played).
  RealTime,
  // Every frame advances the game by the same step, as fast as it can (screenshots, tests).
  FixedStep
};

struct FrameLoopSettings {
  Pacing FramePacing = Pacing::RealTime;
  float FixedStep = 1.0f / 60.0f;
  // Game time after which the loop ends; none means until quit.
  std::optional<double> StopAfterSeconds;
  // Written when the loop ends at StopAfterSeconds (needs a window).
  std::optional<std::filesystem::path> Screenshot;
  // Set from a signal handler to end the loop.
  const std::atomic<bool>* StopFlag = nullptr;
};

// The game's frame loop, with a window or without one (frontend == nullptr). It ends when the
// window is closed, the game asks to quit (engine Application::Quit), the stop flag is set, or
// the chosen game time has passed; it then raises the application's quit notification and saves
// the preferences. Returns the process exit code: 0, or 1 when the screenshot could not be made.
class FrameLoop {
public:
  static int Run(SdlFrontend* frontend, const FrameLoopSettings& settings);
  // Frame rate when the game sets none.
  static constexpr int DefaultFrameRate = 60;
  // A longer frame (a stall, a debugger) counts as this much game time.
  static constexpr float MaxFrameSeconds = 0.1f;
};

} // namespace frontend::sdl
