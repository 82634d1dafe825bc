/*
 * Flattens a match start into a hashtable under the shared parameter keys, ready to be sent.
 */
#include "multiplayer/protocol/RemoteMatchData.h"

#include "multiplayer/protocol/NetworkParameters.h"

namespace Marivel {

platform::photon::realtime::Hashtable RemoteMatchData::ToNetworkHashtable() const {
  platform::photon::realtime::Hashtable table;
  table.Set(Key(NetworkParameters::StageId), stageId);
  table.Set(Key(NetworkParameters::DancersIds), dancersIds);
  // Enums are stored as 32-bit integers, so they must be read back with that type.
  table.Set(Key(NetworkParameters::DanceScene), static_cast<std::int32_t>(danceScene));
  table.Set(Key(NetworkParameters::GameMode), static_cast<std::int32_t>(gameMode));
  return table;
}

} // namespace Marivel
