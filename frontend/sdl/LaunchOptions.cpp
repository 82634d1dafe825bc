/*
 * Turns the command line into LaunchOptions in two stages. A loop reads the arguments in order,
 * taking the next one as a value where the option needs it, and then the finished options are
 * checked for combinations that cannot go together. Because those checks wait for the loop to end,
 * the order of the arguments does not matter to them. The first problem found ends the parse, so
 * the caller gets either options or one error line.
 */
#include "frontend/sdl/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <set>

namespace frontend::sdl {
namespace {

// The empty optional is what marks a failure; successful returns carry options and an empty error.
LaunchOptionsResult Fail(std::string error) { return {std::nullopt, std::move(error)}; }

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would otherwise be
// negative and count as control characters.
bool HasControlCharacters(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return true;
    }
  }
  return false;
}

// The whole text must be the number: for "1.5s" from_chars stops at the s, so end falls short and
// the value is refused. from_chars also reads "inf" and "nan", hence the isfinite test. The caller
// checks the range.
std::optional<double> ParseSeconds(std::string_view text) {
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A number too large for int comes back as an error instead of wrapping. 99999 passes, 100000 and
// "12a" do not.
std::optional<int> ParseLevel(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > LaunchOptionsParser::MaxLevelId) {
    return std::nullopt;
  }
  return value;
}

} // namespace

LaunchOptionsResult LaunchOptionsParser::Parse(std::span<const std::string_view> arguments) {
  LaunchOptions options;
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    // Help is not entered in the set of seen names, so it may be repeated. Reading goes on after
    // it, and a bad argument later still fails.
    if (name == "--help" || name == "-h") {
      options.ShowHelp = true;
      continue;
    }
    const bool takesValue =
        name == "--screenshot" || name == "--after" || name == "--data-dir" || name == "--content" || name == "--level";
    if (name == "--headless" || name == "--autoplay" || name == "--print-progress") {
      if (!seen.insert(name).second) {
        return Fail(std::string(name) + " is given twice");
      }
      if (name == "--headless") {
        options.Mode = WindowMode::Headless;
      } else if (name == "--autoplay") {
        options.Autoplay = true;
      } else {
        options.PrintProgress = true;
      }
      continue;
    }
    if (!takesValue) {
      return Fail("unknown option: " + std::string(name));
    }
    if (!seen.insert(name).second) {
      return Fail(std::string(name) + " is given twice");
    }
    if (i + 1 >= arguments.size()) {
      return Fail(std::string(name) + " needs a value");
    }
    // Steps past the value so the loop does not read it as an option. It is taken whatever it
    // looks like: after --data-dir, "--headless" is a folder name.
    std::string_view value = arguments[++i];
    if (value.empty()) {
      return Fail(std::string(name) + " needs a value");
    }
    if (name == "--after") {
      std::optional<double> seconds = ParseSeconds(value);
      // Both ends are allowed, 0 and 86400.
      if (!seconds || *seconds < 0.0 || *seconds > MaxAfterSeconds) {
        return Fail("--after takes seconds from 0 to " + std::to_string(static_cast<int>(MaxAfterSeconds)) +
                    ", not: " + std::string(value));
      }
      options.AfterSeconds = *seconds;
      continue;
    }
    if (name == "--level") {
      std::optional<int> level = ParseLevel(value);
      if (!level) {
        return Fail("--level takes a level id from 0 to " + std::to_string(MaxLevelId) +
                    ", not: " + std::string(value));
      }
      options.Level = *level;
      continue;
    }
    // Paths: used as given, but a control character in one is a broken script, not a file name.
    if (HasControlCharacters(value)) {
      return Fail(std::string(name) + " has control characters in its path");
    }
    if (name == "--screenshot") {
      options.Screenshot = std::filesystem::path(value);
    } else if (name == "--data-dir") {
      // The last branch takes whatever name is left, which is --content. A new option added to
      // takesValue needs its own branch, or its value lands in ContentDir.
      options.DataDir = std::filesystem::path(value);
    } else {
      options.ContentDir = std::filesystem::path(value);
    }
  }
  // Help skips the combination checks, so --help --autoplay succeeds without a level.
  if (options.ShowHelp) {
    return {options, {}};
  }
  if (options.Screenshot && options.Mode == WindowMode::Headless) {
    return Fail("--screenshot needs a window; it cannot be used with --headless");
  }
  // Tests whether the option was given, not its value: --after 0 is enough here, just as --level 0
  // counts as a level below.
  if (options.Screenshot && !options.AfterSeconds) {
    return Fail("--screenshot needs --after SECONDS");
  }
  if (options.Autoplay && !options.Level) {
    return Fail("--autoplay needs --level N (there is no menu to choose a level in)");
  }
  if (options.PrintProgress && (options.Level || options.Screenshot)) {
    return Fail("--print-progress only reports; it cannot be used with --level or --screenshot");
  }
  return {options, {}};
}

// Written by hand, apart from Parse: a change to the options has to be made in both.
std::string LaunchOptionsParser::Usage(std::string_view programName) {
  std::string text = "usage: " + std::string(programName) + " [options]\n";
  text += "  --headless          run without a window\n";
  text += "  --screenshot FILE   write a PNG of the window after --after seconds, then exit\n";
  text += "  --after SECONDS     game time to run before the screenshot (or before exiting)\n";
  text += "  --data-dir DIR      preferences, the local backend's database and logs\n";
  text += "                      (default: the user's data folder)\n";
  text += "  --content DIR       the content root (default: the shipped content/ folder)\n";
  text += "  --level N           after start-up, go straight into the battle of level N;\n";
  text += "                      a new account (no sex chosen yet) skips character creation\n";
  text += "                      for this run (the battle needs none). Headless, the run ends\n";
  text += "                      with the result line; in a window the score screen stays\n";
  text += "                      until Escape or closing the window\n";
  text += "  --autoplay          the game dances the level itself (with --level) and prints\n";
  text += "                      \"Result: level N, letter X, score S, max combo C\"; exit 0, or 1\n";
  text += "                      when the battle fails; with --headless as fast as it can\n";
  text += "  --print-progress    after start-up, print the completed levels and exit\n";
  text += "  --help              show this list\n";
  return text;
}

} // namespace frontend::sdl
