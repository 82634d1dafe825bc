/*
 * Picks a random level id for a player level and reports rows whose range is reversed. Both walk
 * the rows in table order and skip null ones.
 */
#include "foundation/tables/MultiplayerLevelsTable.h"

#include "engine/core/Debug.h"
#include "engine/random/Random.h"

#include <string>

namespace Marivel::Data::TableDatabase::Tables {

int MultiplayerLevelsTable::GetRandomLevelId(int playerLevel) const {
  for (const RecordPtr& row : records) {
    // Both bounds are inclusive and the first fit wins: with rows 1 to 5 and 5 to 10, level 5 uses
    // the first.
    if (row == nullptr || playerLevel < row->MinOwnerLevel() || playerLevel > row->MaxOwnerLevel()) {
      continue;
    }
    const std::vector<int>& ids = row->LevelIds();
    // Checked before drawing, as an empty list has no index to pick; later rows are not tried.
    if (ids.empty()) {
      return 0;
    }
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
  }
  return -1;
}

void MultiplayerLevelsTable::Validate(std::string_view key) const {
  for (const RecordPtr& row : records) {
    // Equal bounds pass, since they still hold one level.
    if (row != nullptr && row->MinOwnerLevel() > row->MaxOwnerLevel()) {
      engine::Debug::LogError("Table '" + std::string(key) + "': row " + std::to_string(row->Id()) +
                              " has owner levels " + std::to_string(row->MinOwnerLevel()) + " to " +
                              std::to_string(row->MaxOwnerLevel()) + " and can never be chosen");
    }
  }
}

} // namespace Marivel::Data::TableDatabase::Tables
