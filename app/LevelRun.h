#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Marivel::App {

enum class ResultReport {
  // The result line is printed and the run ends (headless, or danced by autoplay).
  PrintAndExit,
  // The score screen stays for the player; the result goes to the log only.
  KeepScoreScreen
};

// Whether the letter reached the level's letter to pass (only a passed level opens the next).
enum class LevelOutcome { Passed, NotPassed };

struct LevelRunSettings {
  int LevelId = 0;
  bool Autoplay = false;
  ResultReport Report = ResultReport::PrintAndExit;
  // Frames run as fast as they can: while no battle runs yet (files on their way, the backend
  // answering), each frame also gives the worker threads a moment of real time.
  bool FastForward = false;
};

// A level asked for on the command line: when start-up ends it sets up the application state as
// the menus' level choice would (the level, story mode, its dance scene) and loads the game
// installer instead of the first menu; it watches the battle to its result and, with autoplay,
// dances the local player's markers. Its outcome is the process's exit code.
class LevelRun {
public:
  LevelRun() = delete;

  // Wires the run; call after the game's composition is registered, before the first scene.
  // `onScoreScreen` runs once when the result stays on screen (KeepScoreScreen).
  static void Install(LevelRunSettings settings, std::function<void()> onScoreScreen = nullptr);

  // Set once the run has ended: 0 with the result line, 1 with the reason it failed.
  static std::optional<int> ExitCode();
  static std::string ResultLine();
  static std::string FailureMessage();
  static int AnsweredMarkers();

  // "Result: level N, letter X, score S, max combo C, passed" (or "not passed"); letter "-" when
  // the battle gave none.
  static std::string FormatResult(int levelId, std::string_view letter, float score, int maxCombo,
                                  LevelOutcome outcome);

  static constexpr const char* FRAME_HOOK = "app.LevelRun";
};

} // namespace Marivel::App
