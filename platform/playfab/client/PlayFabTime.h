#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform::playfab {

// Backend date-times as UTC text (engine::DateTimeText, "yyyy-MM-ddTHH:mm:ss.FFFZ"), from and to
// milliseconds since 1970. Reading also takes other fraction lengths and UTC offsets.
std::string FormatUtc(std::int64_t unixMilliseconds);
std::optional<std::int64_t> ParseUtc(const std::string& text);
std::int64_t NowUnixMilliseconds();

} // namespace platform::playfab
