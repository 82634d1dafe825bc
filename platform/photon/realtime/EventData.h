#pragma once

#include "platform/photon/realtime/Hashtable.h"

#include <cstdint>
#include <optional>

namespace platform::photon::realtime {

// A custom event as it arrives. Sender is the actor number the service stamped on it: a client
// cannot send in another member's name.
struct EventData {
  std::uint8_t Code = 0;
  int Sender = -1;
  std::optional<Hashtable> CustomData;
};

} // namespace platform::photon::realtime
