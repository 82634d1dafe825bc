#pragma once

#include "platform/photon/realtime/EventData.h"

namespace platform::photon::realtime {

// Receives the custom events of the room, in the order they were sent.
class IOnEventCallback {
public:
  virtual ~IOnEventCallback() = default;
  virtual void OnEvent(const EventData& photonEvent) = 0;
};

} // namespace platform::photon::realtime
