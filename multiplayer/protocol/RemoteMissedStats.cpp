/*
 * Flattens one player's hit-or-miss report into a hashtable under the shared keys, with the flag
 * kept as a boolean.
 */
#include "multiplayer/protocol/RemoteMissedStats.h"

#include "multiplayer/protocol/NetworkParameters.h"

namespace Marivel {

platform::photon::realtime::Hashtable RemoteMissedStats::ToNetworkHashtable() const {
  platform::photon::realtime::Hashtable table;
  table.Set(Key(NetworkParameters::PlayerId), PlayerId);
  table.Set(Key(NetworkParameters::HasMissed), HasMissed);
  return table;
}

} // namespace Marivel
