#pragma once

#include <string>

namespace platform::push {

// Shows a notification on the desktop while the game runs: through libnotify (loaded when the
// game first shows one, if installed) where a session bus exists, otherwise as a log line.
class DesktopNotifier {
public:
  DesktopNotifier() = delete;
  // True when it went to the desktop, false when it was only logged.
  static bool Show(const std::string& title, const std::string& text);
};

} // namespace platform::push
