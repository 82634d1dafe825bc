#pragma once

#include "platform/photon/realtime/Hashtable.h"

#include <string>

namespace Marivel {

// The payload of "hit or miss": whether the player's last rated marker broke its sequence.
struct RemoteMissedStats {
  RemoteMissedStats(std::string playerId, bool hasMissed) : PlayerId(std::move(playerId)), HasMissed(hasMissed) {}

  std::string PlayerId;
  bool HasMissed = false;

  // "PlayerId", "HasMissed".
  platform::photon::realtime::Hashtable ToNetworkHashtable() const;

  bool operator==(const RemoteMissedStats&) const = default;
};

} // namespace Marivel
