#pragma once

#include "battle/qte/EventModel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Marivel {

// Turns the text of a QTE file into events. The file comes from the content server, so it is
// checked before anything uses it: a size and nesting limit before parsing, then the shape, the
// event types, finite non-negative times and sane counts. A refused file yields no events at all
// and one error line naming the file and the reason; nothing here throws.
class QTEFileReader {
public:
  static constexpr std::size_t MAX_FILE_BYTES = 8u * 1024u * 1024u;
  static constexpr int MAX_NESTING_DEPTH = 32;
  static constexpr std::size_t MAX_EVENTS = 20000;
  static constexpr int MAX_LIVES = 100;
  // Seconds; longer than any song.
  static constexpr float MAX_TIME = 3600.0f;

  struct Result {
    std::vector<EventModelPtr> Events;
    // Empty when the file was read.
    std::string Error;
    bool Ok() const { return Error.empty(); }
  };

  // `source` names the file in the log line. Lives below 2 become 1 on the events read.
  static Result Read(std::string_view text, std::string_view source);

  // Deepest object/array nesting of a JSON text, ignoring brackets inside strings; stops counting
  // once past `limit`.
  static int NestingDepth(std::string_view text, int limit);
};

} // namespace Marivel
