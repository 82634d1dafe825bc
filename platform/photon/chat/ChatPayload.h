#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::photon::chat {

// What one chat message carries: a text, or raw bytes a client chose to send.
using ChatPayload = std::variant<std::string, std::vector<std::uint8_t>>;

} // namespace platform::photon::chat
