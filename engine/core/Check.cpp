/*
 * Builds the log lines for the check and assert macros. A failed check is logged and control goes
 * back to the macro, which returns from the caller; a failed assert either ends the process or is
 * logged and passed over, depending on one process-wide flag.
 */
#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
#ifdef NDEBUG
bool assertAborts = false;
#else
bool assertAborts = true;
#endif
} // namespace

void SetAssertAborts(bool aborts) { assertAborts = aborts; }

} // namespace engine

namespace engine::detail {

namespace {
// Paths from the source root, so a log line reads the same on every machine.
// The leftmost top folder of the tree wins (tests/engine/... stays tests/engine/...).
const char* ShortPath(const char* file) {
  const char* best = nullptr;
  for (const char* root : {"/engine/", "/platform/", "/foundation/", "/progression/", "/battle/", "/dancers/", "/hud/",
                           "/backend/", "/menus/", "/character_menu/", "/multiplayer/", "/game/", "/frontend/", "/app/",
                           "/tests/", "/bench/", "/fuzz/"}) {
    const char* at = std::strstr(file, root);
    // The earliest match wins, whatever the order of the list: /src/tests/engine/a.cpp matches
    // both /tests/ and /engine/ and is cut to tests/engine/a.cpp.
    if (at != nullptr && (best == nullptr || at < best)) {
      best = at;
    }
  }
  // Points into the caller's string, one past the leading slash, so nothing is allocated.
  return best == nullptr ? file : best + 1;
}
} // namespace

void ReportCheckFailure(const char* condition, const char* file, int line, const char* function,
                        const std::string& message) {
  std::string text = std::string("Check failed: ") + condition + " (" + ShortPath(file) + ":" + std::to_string(line) +
                     ", " + function + ")";
  if (!message.empty()) {
    text += ": " + message;
  }
  Debug::LogError(text);
}

void ReportAssertFailure(const char* condition, const char* file, int line, const char* function) {
  const std::string text = std::string("Assertion failed: ") + condition + " (" + ShortPath(file) + ":" +
                           std::to_string(line) + ", " + function + ")";
  if (assertAborts) {
    // Goes straight to stderr, since abort runs no normal cleanup afterwards.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
  }
  Debug::LogError(text);
}

} // namespace engine::detail
