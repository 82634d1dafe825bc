/*
 * Turns received event tables into typed match records. Each decoder first looks up all its
 * fields, then makes one check that none is absent, and only then builds the record, so a caller
 * gets a complete record or nothing. The keys and value types must mirror what the sending side
 * writes, as RemoteBattleStats::ToNetworkHashtable does for the battle stats.
 */
#include "multiplayer/protocol/HashtableConverter.h"

#include "foundation/common/EnumNames.h"
#include "multiplayer/protocol/NetworkParameters.h"

namespace Marivel {
namespace {

using platform::photon::realtime::Hashtable;

// Gives a pointer to the stored value instead of a copy, so it must not be used after the table is
// gone. Null stands for "no usable value", which keeps a stored zero or false distinct from an
// absent one.
template <typename T>
const T* Read(const Hashtable& table, NetworkParameters parameter) {
  return table.Get<T>(Key(parameter));
}

// An enumeration travels as its member's number; a number that names no member does not decode.
template <Common::NamedEnum E>
std::optional<E> ReadEnum(const Hashtable& table, NetworkParameters parameter) {
  const std::int32_t* number = Read<std::int32_t>(table, parameter);
  if (!number) {
    return std::nullopt;
  }
  // Searches the named members instead of casting the number straight away, because a cast would
  // accept any number and hand on a value that no switch expects.
  for (const auto& entry : Common::EnumNames<E>::Entries) {
    if (static_cast<std::int32_t>(entry.value) == *number) {
      return entry.value;
    }
  }
  return std::nullopt;
}

} // namespace

std::optional<RemoteMatchData> HashtableConverter::ToRemoteMatchData(const Hashtable& table) {
  const auto* stageId = Read<std::int32_t>(table, NetworkParameters::StageId);
  const auto* dancersIds = Read<std::vector<std::string>>(table, NetworkParameters::DancersIds);
  const auto danceScene = ReadEnum<Application::ApplicationScenes>(table, NetworkParameters::DanceScene);
  const auto gameMode = ReadEnum<GameMode>(table, NetworkParameters::GameMode);
  // Two fields are pointers and two are optionals, but both kinds test for presence here, not for
  // the value: a stage id of 0 passes.
  if (!stageId || !dancersIds || !danceScene || !gameMode) {
    return std::nullopt;
  }
  return RemoteMatchData(*stageId, *dancersIds, *danceScene, *gameMode);
}

std::optional<RemoteBattleStats> HashtableConverter::ToRemoteBattleStats(const Hashtable& table) {
  const auto* playerId = Read<std::string>(table, NetworkParameters::PlayerId);
  const auto* score = Read<float>(table, NetworkParameters::TotalScore);
  const auto* maxCombo = Read<std::int32_t>(table, NetworkParameters::MaxCombo);
  const auto* misses = Read<std::int32_t>(table, NetworkParameters::MissesCount);
  const auto* bads = Read<std::int32_t>(table, NetworkParameters::BadsCount);
  const auto* goods = Read<std::int32_t>(table, NetworkParameters::GoodCount);
  const auto* greats = Read<std::int32_t>(table, NetworkParameters::GreatCount);
  const auto* perfects = Read<std::int32_t>(table, NetworkParameters::PerfectCount);
  if (!playerId || !score || !maxCombo || !misses || !bads || !goods || !greats || !perfects) {
    return std::nullopt;
  }
  // Six integers follow each other, so two swapped arguments would still compile; keep the order
  // of the constructor.
  return RemoteBattleStats(*playerId, *score, *maxCombo, *misses, *bads, *goods, *greats, *perfects);
}

std::optional<RemoteMissedStats> HashtableConverter::ToRemoteMissedData(const Hashtable& table) {
  const auto* playerId = Read<std::string>(table, NetworkParameters::PlayerId);
  const auto* hasMissed = Read<bool>(table, NetworkParameters::HasMissed);
  // Tests the pointer, not the flag behind it. A payload with HasMissed = false therefore gives a
  // record holding false, not an empty result.
  if (!playerId || !hasMissed) {
    return std::nullopt;
  }
  return RemoteMissedStats(*playerId, *hasMissed);
}

} // namespace Marivel
