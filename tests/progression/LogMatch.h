#pragma once

#include "engine/core/Debug.h"

#include <string_view>

namespace Marivel::Testing {

// Whether a captured line of the level contains the text (for lines that carry a parser's own
// message after ours).
inline bool HasLogLine(const engine::LogCapture& log, engine::LogLevel level, std::string_view part) {
  for (const auto& entry : log.Entries()) {
    if (entry.level == level && entry.text.find(part) != std::string::npos) {
      return true;
    }
  }
  return false;
}

} // namespace Marivel::Testing
