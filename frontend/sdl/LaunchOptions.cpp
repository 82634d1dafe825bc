#include "frontend/sdl/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <set>

namespace frontend::sdl {
namespace {

LaunchOptionsResult Fail(std::string error) { return {std::nullopt, std::move(error)}; }

bool HasControlCharacters(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return true;
    }
  }
  return false;
}

std::optional<double> ParseSeconds(std::string_view text) {
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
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
    if (name == "--help" || name == "-h") {
      options.ShowHelp = true;
      continue;
    }
    const bool takesValue = name == "--screenshot" || name == "--after" || name == "--data-dir" || name == "--content";
    if (name == "--headless") {
      if (!seen.insert(name).second) {
        return Fail("--headless is given twice");
      }
      options.Mode = WindowMode::Headless;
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
    std::string_view value = arguments[++i];
    if (value.empty()) {
      return Fail(std::string(name) + " needs a value");
    }
    if (name == "--after") {
      std::optional<double> seconds = ParseSeconds(value);
      if (!seconds || *seconds < 0.0 || *seconds > MaxAfterSeconds) {
        return Fail("--after takes seconds from 0 to " + std::to_string(static_cast<int>(MaxAfterSeconds)) +
                    ", not: " + std::string(value));
      }
      options.AfterSeconds = *seconds;
      continue;
    }
    // Paths: used as given, but a control character in one is a broken script, not a file name.
    if (HasControlCharacters(value)) {
      return Fail(std::string(name) + " has control characters in its path");
    }
    if (name == "--screenshot") {
      options.Screenshot = std::filesystem::path(value);
    } else if (name == "--data-dir") {
      options.DataDir = std::filesystem::path(value);
    } else {
      options.ContentDir = std::filesystem::path(value);
    }
  }
  if (options.ShowHelp) {
    return {options, {}};
  }
  if (options.Screenshot && options.Mode == WindowMode::Headless) {
    return Fail("--screenshot needs a window; it cannot be used with --headless");
  }
  if (options.Screenshot && !options.AfterSeconds) {
    return Fail("--screenshot needs --after SECONDS");
  }
  return {options, {}};
}

std::string LaunchOptionsParser::Usage(std::string_view programName) {
  std::string text = "usage: " + std::string(programName) + " [options]\n";
  text += "  --headless          run without a window\n";
  text += "  --screenshot FILE   write a PNG of the window after --after seconds, then exit\n";
  text += "  --after SECONDS     game time to run before the screenshot (or before exiting)\n";
  text += "  --data-dir DIR      preferences, the local backend's database and logs\n";
  text += "                      (default: the user's data folder)\n";
  text += "  --content DIR       the content root (default: the shipped content/ folder)\n";
  text += "  --help              show this list\n";
  return text;
}

} // namespace frontend::sdl
