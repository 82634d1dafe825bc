/*
 * Writes a battle result into a table under the keys that HashtableConverter::ToRemoteBattleStats
 * reads. The value types count as well: the score must go in as a float and the counts as 32-bit
 * integers, or the receiver drops the event.
 */
#include "multiplayer/protocol/RemoteBattleStats.h"

#include "multiplayer/protocol/NetworkParameters.h"

namespace Marivel {

platform::photon::realtime::Hashtable RemoteBattleStats::ToNetworkHashtable() const {
  platform::photon::realtime::Hashtable table;
  table.Set(Key(NetworkParameters::PlayerId), playerId);
  table.Set(Key(NetworkParameters::TotalScore), score);
  table.Set(Key(NetworkParameters::MaxCombo), maxCombo);
  table.Set(Key(NetworkParameters::MissesCount), missesCount);
  table.Set(Key(NetworkParameters::BadsCount), badsCount);
  table.Set(Key(NetworkParameters::GoodCount), goodCount);
  table.Set(Key(NetworkParameters::GreatCount), greatCount);
  table.Set(Key(NetworkParameters::PerfectCount), perfectCount);
  return table;
}

} // namespace Marivel
