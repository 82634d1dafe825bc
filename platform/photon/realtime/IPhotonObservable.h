#pragma once

#include "platform/photon/realtime/PhotonStream.h"

namespace platform::photon::realtime {

// A component whose state a network view sends: on the owner's copy the stream is writing, on
// every other copy it holds what the owner wrote.
class IPhotonObservable {
public:
  virtual ~IPhotonObservable() = default;
  virtual void OnPhotonSerializeView(PhotonStream& stream) = 0;
};

} // namespace platform::photon::realtime
