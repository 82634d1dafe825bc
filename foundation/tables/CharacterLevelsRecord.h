/*
 * Keeps two independent lists of level data, one for shards and one for experience. Both use the
 * same LevelData type, so the member name alone tells which progression an entry belongs to.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/LevelData.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// A dancer's leveling by shards and by experience; no table holds it and nothing reads it.
class CharacterLevelsRecord : public Quorin::TableDatabase::Core::Record<CharacterLevelsRecord> {
public:
  // Both getters return references to the row's own lists, valid while the row lives.
  const std::vector<Marivel::Data::TableDatabase::Records::LevelData>& ShardLevels() const { return shardLevels; }
  const std::vector<Marivel::Data::TableDatabase::Records::LevelData>& ExperienceLevels() const {
    return experienceLevels;
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    // The inherited id comes first, followed by the two lists under their own names.
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("shardLevels", &CharacterLevelsRecord::shardLevels),
                                          Field("experienceLevels", &CharacterLevelsRecord::experienceLevels)));
  }

  // Both lists start empty, and nothing here requires them to have equal length.
  std::vector<Marivel::Data::TableDatabase::Records::LevelData> shardLevels{};
  std::vector<Marivel::Data::TableDatabase::Records::LevelData> experienceLevels{};
};

} // namespace Marivel::Data::TableDatabase::Records
