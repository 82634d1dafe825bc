/*
 * Holds one difficulty level together with the list of rating chances that belongs to it. Fields
 * joins the base row's id with these two members, so the inherited serialization covers the whole
 * row.
 */
#pragma once

#include "foundation/tables/AIConfigRecordChance.h"
#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/BotDifficultyLevel.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// A bot's accuracy at one difficulty: the chance of each rating (they add up to 1).
class AIConfigRecord : public Quorin::TableDatabase::Core::Record<AIConfigRecord> {
public:
  Marivel::BotDifficultyLevel Level() const { return level; }
  // The reference is valid as long as the row lives. The list is stored as given; its sum is a
  // rule for the data and is not enforced here.
  const std::vector<Marivel::Data::TableDatabase::Records::AIConfigRecordChance>& Chances() const { return chances; }
  using Chance = AIConfigRecordChance;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("level", &AIConfigRecord::level),
                                                                Field("chances", &AIConfigRecord::chances)));
  }

  // Player is also a real level, so a row that never had its level set looks like a Player row.
  Marivel::BotDifficultyLevel level = Marivel::BotDifficultyLevel::Player;
  std::vector<Marivel::Data::TableDatabase::Records::AIConfigRecordChance> chances{};
};

} // namespace Marivel::Data::TableDatabase::Records
