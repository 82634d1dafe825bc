#pragma once

#include "platform/photon/realtime/Hashtable.h"

#include <string>

namespace platform::photon::realtime {

// A room member as a client sees it at one moment (a copy: it does not follow later changes).
struct Player {
  int ActorNumber = -1;
  std::string UserId;
  Hashtable CustomProperties;
  bool IsMasterClient = false;
  bool IsLocal = false;

  // "#<actor> '<user id>'"
  std::string ToString() const;
};

} // namespace platform::photon::realtime
