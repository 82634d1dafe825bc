/*
 * Holds one player's score, best combo and hit counts as a value that is filled once by the
 * constructor and then only read, since it has no setters. The sender turns it into a table with
 * ToNetworkHashtable, and HashtableConverter builds an equal record from that table on the
 * receiving side.
 */
#pragma once

#include "platform/photon/realtime/Hashtable.h"

#include <cstdint>
#include <string>

namespace Marivel {

// The payload of "battle stats": one dancing player's running result.
class RemoteBattleStats {
public:
  // Inside the initialiser, std::move(playerId) refers to the parameter, which hides the field of
  // the same name.
  RemoteBattleStats(std::string playerId, float score, std::int32_t maxCombo, std::int32_t missesCount,
                    std::int32_t badsCount, std::int32_t goodCount, std::int32_t greatCount, std::int32_t perfectCount)
      : playerId(std::move(playerId)), score(score), maxCombo(maxCombo), missesCount(missesCount), badsCount(badsCount),
        goodCount(goodCount), greatCount(greatCount), perfectCount(perfectCount) {}

  const std::string& PlayerId() const { return playerId; }
  float Score() const { return score; }
  std::int32_t MaxCombo() const { return maxCombo; }
  std::int32_t MissesCount() const { return missesCount; }
  std::int32_t BadsCount() const { return badsCount; }
  std::int32_t GoodCount() const { return goodCount; }
  std::int32_t GreatCount() const { return greatCount; }
  std::int32_t PerfectCount() const { return perfectCount; }

  // "PlayerId", "TotalScore" (float), "MaxCombo", "MissesCount", "BadsCount", "GoodCount",
  // "GreatCount", "PerfectCount".
  platform::photon::realtime::Hashtable ToNetworkHashtable() const;

  // Compares field by field, the score exactly and without tolerance, so two results differing by
  // a rounding step are unequal.
  bool operator==(const RemoteBattleStats&) const = default;

private:
  std::string playerId;
  float score = 0;
  std::int32_t maxCombo = 0;
  std::int32_t missesCount = 0;
  std::int32_t badsCount = 0;
  std::int32_t goodCount = 0;
  std::int32_t greatCount = 0;
  std::int32_t perfectCount = 0;
};

} // namespace Marivel
