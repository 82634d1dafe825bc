#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace frontend::sdl {

enum class WindowMode { Window, Headless };

// What the game binary was asked to do on its command line. Paths are kept as given: they name
// folders and files to read or write, nothing here ever runs them.
struct LaunchOptions {
  WindowMode Mode = WindowMode::Window;
  bool ShowHelp = false;
  // Write a PNG of the window after `AfterSeconds` of game time, then exit.
  std::optional<std::filesystem::path> Screenshot;
  // Game time after which the run ends (with or without a screenshot); none means run until quit.
  std::optional<double> AfterSeconds;
  // Preferences, the local backend's database and logs; empty means the user's data folder.
  std::filesystem::path DataDir;
  // The content root; empty means the shipped content/ folder.
  std::filesystem::path ContentDir;
  // After start-up, straight into the battle of this level (as if chosen in the menus).
  std::optional<int> Level;
  // The local player's markers are answered by the game itself; the run ends with the result.
  bool Autoplay = false;
  // After start-up, print the account's completed levels and exit.
  bool PrintProgress = false;
};

// The outcome of reading the command line: the options, or the one line that says what was wrong.
struct LaunchOptionsResult {
  std::optional<LaunchOptions> Options;
  std::string Error;
};

class LaunchOptionsParser {
public:
  // Longest run that --after accepts, in seconds (a day): a typo must not make a test hang forever.
  static constexpr double MaxAfterSeconds = 86400.0;
  // Level ids are small numbers; anything longer is a typo, not a level.
  static constexpr int MaxLevelId = 99999;

  // Reads the arguments after the program name. Refuses unknown options, missing or empty values,
  // repeated options, a non-numeric, negative or absurd --after or --level, --screenshot in a
  // headless run (there is no window to capture), --autoplay without --level, and
  // --print-progress together with a level to dance.
  static LaunchOptionsResult Parse(std::span<const std::string_view> arguments);
  static std::string Usage(std::string_view programName);
};

} // namespace frontend::sdl
