#pragma once

#include "foundation/tables/AIConfigRecordChance.h"
#include "foundation/tables/BotDifficultyLevel.h"
#include "foundation/tables/EventRating.h"

#include <vector>

namespace Marivel::Dancers {

// A bot's accuracy as cumulative thresholds: each is the lower bound of its rating's zone on the
// roll (0.00 to 0.99). BadRange is the Miss chance, GoodRange Miss + Bad, and so on.
struct BotChances {
  float BadRange = 0.0f;
  float GoodRange = 0.0f;
  float GreatRange = 0.0f;
  float PerfectRange = 0.0f;
  // All five chances; 1 for a sound row.
  float Sum = 0.0f;

  // From a row's chances: the first entry of each rating counts, a rating without one has chance 0.
  static BotChances FromChances(const std::vector<Data::TableDatabase::Records::AIConfigRecordChance>& chances);
  // The last table row of the difficulty. Without one the nearest difficulty's row serves (the
  // easier one on a tie), and without any row the built-in average bot; both logged.
  static BotChances ForDifficulty(BotDifficultyLevel level);

  // The zone of a roll, highest first, with strict comparisons: a roll on a threshold belongs to
  // the zone below it.
  EventRating ZoneFor(float roll) const;
};

} // namespace Marivel::Dancers
