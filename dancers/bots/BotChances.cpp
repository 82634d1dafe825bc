/*
 * Turns a difficulty level into the odds with which a bot hits each rating. ForDifficulty picks a
 * table row, or a substitute, and FromChances stacks its five chances into rising thresholds.
 * ZoneFor then maps a roll to a rating by comparing it with those thresholds from the top down.
 */
#include "dancers/bots/BotChances.h"

#include "engine/core/Debug.h"
#include "foundation/tables/AIConfigRecord.h"
#include "foundation/tables/TDB.h"

#include <cstdlib>
#include <memory>

namespace Marivel::Dancers {
namespace {

using Data::TableDatabase::Records::AIConfigRecord;
using Data::TableDatabase::Records::AIConfigRecordChance;
using Quorin::TableDatabase::Core::TDB;

float ChanceOf(const std::vector<AIConfigRecordChance>& chances, EventRating rating) {
  for (const AIConfigRecordChance& entry : chances) {
    if (entry.rating == rating) {
      return entry.chance;
    }
  }
  return 0.0f;
}

// The average bot of the shipped table (Medium1), for a table that has no row at all.
std::vector<AIConfigRecordChance> BuiltInChances() {
  return {{0.1875f, EventRating::Perfect},
          {0.28125f, EventRating::Great},
          {0.28125f, EventRating::Good},
          {0.125f, EventRating::Bad},
          {0.125f, EventRating::Miss}};
}

} // namespace

BotChances BotChances::FromChances(const std::vector<AIConfigRecordChance>& chances) {
  BotChances result;
  result.BadRange = ChanceOf(chances, EventRating::Miss);
  result.GoodRange = result.BadRange + ChanceOf(chances, EventRating::Bad);
  result.GreatRange = result.GoodRange + ChanceOf(chances, EventRating::Good);
  result.PerfectRange = result.GreatRange + ChanceOf(chances, EventRating::Great);
  result.Sum = result.PerfectRange + ChanceOf(chances, EventRating::Perfect);
  return result;
}

BotChances BotChances::ForDifficulty(BotDifficultyLevel level) {
  const auto table = TDB::RuntimeInstance().GetTable<AIConfigRecord>();
  std::shared_ptr<const AIConfigRecord> exact;
  std::shared_ptr<const AIConfigRecord> nearest;
  int nearestDistance = 0;
  if (table != nullptr) {
    for (const auto& row : table->Records()) {
      if (row == nullptr) {
        continue;
      }
      if (row->Level() == level) {
        // No early exit: a later row of the same level replaces this one.
        exact = row;
        continue;
      }
      const int distance = std::abs(static_cast<int>(row->Level()) - static_cast<int>(level));
      // The null test must come first, because the last clause reads the nearest row. With rows
      // one step below and one step above the level, the lower wins in either table order; among
      // rows of the same level the later wins.
      const bool closer = nearest == nullptr || distance < nearestDistance ||
                          (distance == nearestDistance && row->Level() <= nearest->Level());
      if (closer) {
        nearest = row;
        nearestDistance = distance;
      }
    }
  }
  if (exact != nullptr) {
    return FromChances(exact->Chances());
  }
  if (nearest != nullptr) {
    engine::Debug::LogError("No AI config for difficulty " + Common::EnumName(level) + "; the bot uses " +
                            Common::EnumName(nearest->Level()));
    return FromChances(nearest->Chances());
  }
  engine::Debug::LogError("No AI config for difficulty " + Common::EnumName(level) +
                          "; the bot uses the built-in chances");
  return FromChances(BuiltInChances());
}

// Sum plays no part here: Perfect takes whatever lies above PerfectRange.
EventRating BotChances::ZoneFor(float roll) const {
  if (roll > PerfectRange) {
    return EventRating::Perfect;
  }
  if (roll > GreatRange) {
    return EventRating::Great;
  }
  if (roll > GoodRange) {
    return EventRating::Good;
  }
  if (roll > BadRange) {
    return EventRating::Bad;
  }
  return EventRating::Miss;
}

} // namespace Marivel::Dancers
