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

  // Reads the arguments after the program name. Refuses unknown options, missing or empty values,
  // repeated options, a non-numeric, negative or absurd --after, and --screenshot in a headless run
  // (there is no window to capture).
  static LaunchOptionsResult Parse(std::span<const std::string_view> arguments);
  static std::string Usage(std::string_view programName);
};

} // namespace frontend::sdl
