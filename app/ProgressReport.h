#pragma once

#include <optional>
#include <string>

namespace Marivel {
class PlayerAccount;
}

namespace Marivel::App {

// What the account has danced so far, as one line:
// "Progress: account ID, completed levels: 0 (A), 1 (S)" or "..., completed levels: none".
class ProgressReport {
public:
  ProgressReport() = delete;

  static std::string Line(const PlayerAccount& account);
  // --print-progress: when start-up ends, prints the line instead of opening the first menu and
  // ends the run (exit 0; 1 when start-up left no account).
  static void Install();
  static std::optional<int> ExitCode();
};

} // namespace Marivel::App
