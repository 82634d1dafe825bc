#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform::playfab {

// Backend date-times: UTC text "yyyy-MM-ddTHH:mm:ss.fffZ", from and to milliseconds since 1970.
std::string FormatUtc(std::int64_t unixMilliseconds);
std::optional<std::int64_t> ParseUtc(const std::string& text);
std::int64_t NowUnixMilliseconds();

} // namespace platform::playfab
