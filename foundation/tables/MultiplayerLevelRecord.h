/*
 * Describes an owner-level range and the level ids offered within it. MultiplayerLevelsTable tests
 * the range with both ends included, then draws from the list.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// The songs a multiplayer room offers while its owner's player level lies in [min, max].
class MultiplayerLevelRecord : public Quorin::TableDatabase::Core::Record<MultiplayerLevelRecord> {
public:
  int MinOwnerLevel() const { return minOwnerLevel; }
  int MaxOwnerLevel() const { return maxOwnerLevel; }
  const std::vector<int>& LevelIds() const { return levelIds; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("minOwnerLevel", &MultiplayerLevelRecord::minOwnerLevel),
                                          Field("maxOwnerLevel", &MultiplayerLevelRecord::maxOwnerLevel),
                                          Field("levelIds", &MultiplayerLevelRecord::levelIds)));
  }

  // An unfilled row spans 0 to 0 and so matches only level 0.
  int minOwnerLevel = 0;
  int maxOwnerLevel = 0;
  // The draw is over positions, so an id listed twice is twice as likely: in {7, 7, 9}, 7 comes up
  // two times in three.
  std::vector<int> levelIds;
};

} // namespace Marivel::Data::TableDatabase::Records
