#pragma once

#include "foundation/common/IDisposable.h"
#include "platform/photon/realtime/Hashtable.h"

#include <cstdint>
#include <optional>

namespace Common::Networking {

// Receives every custom event of the room, with the actor number the service stamped on it.
class INetworkEventsTransmitter : public Common::IDisposable {
public:
  virtual void OnRemoteEventCall(std::uint8_t eventCode,
                                 const std::optional<platform::photon::realtime::Hashtable>& content, int senderId) = 0;
};

} // namespace Common::Networking
