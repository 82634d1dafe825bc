#pragma once

#include "multiplayer/protocol/RemoteBattleStats.h"
#include "multiplayer/protocol/RemoteMatchData.h"
#include "multiplayer/protocol/RemoteMissedStats.h"
#include "platform/photon/realtime/Hashtable.h"

#include <optional>

namespace Marivel {

// Decoders of the match events. A missing key or a value of another type than the encoder writes
// gives no record (the event is then dropped); an enumeration number outside its members too.
class HashtableConverter {
public:
  HashtableConverter() = delete;

  static std::optional<RemoteMatchData> ToRemoteMatchData(const platform::photon::realtime::Hashtable& table);
  static std::optional<RemoteBattleStats> ToRemoteBattleStats(const platform::photon::realtime::Hashtable& table);
  static std::optional<RemoteMissedStats> ToRemoteMissedData(const platform::photon::realtime::Hashtable& table);
};

} // namespace Marivel
