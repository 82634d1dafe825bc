#include "platform/playfab/client/PlayFabTime.h"

#include "engine/time/DateTimeText.h"

namespace platform::playfab {

// The engine's date-time text is the one format of the project; the backend only converts to and
// from its own milliseconds.
std::string FormatUtc(std::int64_t unixMilliseconds) {
  using namespace std::chrono;
  return engine::DateTimeText::FormatMilliseconds(
      system_clock::time_point(duration_cast<system_clock::duration>(milliseconds(unixMilliseconds))));
}

std::optional<std::int64_t> ParseUtc(const std::string& text) {
  using namespace std::chrono;
  const auto time = engine::DateTimeText::ParseIso(text);
  if (!time) {
    return std::nullopt;
  }
  return duration_cast<milliseconds>(time->time_since_epoch()).count();
}

std::int64_t NowUnixMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace platform::playfab
