#pragma once

#include "battle/qte/EventModel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Marivel {

// Turns the text of a QTE file into events. The file comes from the content server, so it is
// checked before anything uses it: a size and nesting limit before parsing, then the shape, the
// event types, finite non-negative times, scores from 0 to MAX_SCORE and sane counts. A refused
// file yields no events at all and one error line naming the file and the reason; nothing here
// throws.
class QTEFileReader {
public:
  static constexpr std::size_t MAX_FILE_BYTES = 8u * 1024u * 1024u;
  static constexpr int MAX_NESTING_DEPTH = 32;
  static constexpr std::size_t MAX_EVENTS = 20000;
  static constexpr int MAX_LIVES = 100;
  // Seconds; longer than any song.
  static constexpr float MAX_TIME = 3600.0f;
  // Points of one event; the shipped levels give 150 at most. With the largest event count and
  // any multiplier the total stays far inside what a score can hold.
  static constexpr float MAX_SCORE = 10000.0f;

  struct Result {
    std::vector<EventModelPtr> Events;
    // Empty when the file was read.
    std::string Error;
    bool Ok() const { return Error.empty(); }
  };

  // `source` names the file in the log line. Lives below 2 become 1 on the events read.
  static Result Read(std::string_view text, std::string_view source);

  // The quick read of a file as the level tools write it: the one "Events" array of flat events,
  // known keys only, plain ASCII texts, whole numbers where whole numbers belong, every value
  // its own type or null where null is allowed. It reads in one pass without building a JSON
  // tree, and gives exactly the events the general reading would. nullopt for any other text
  // (valid or not): Read then takes the general way, which also words every refusal. The
  // events are not checked here.
  static std::optional<std::vector<EventModelPtr>> ScanPlainFile(std::string_view text);
};

} // namespace Marivel
