#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/MultiplayerLevelRecord.h"

#include <string_view>

namespace Marivel::Data::TableDatabase::Tables {

// Per owner-level lists of the songs a multiplayer room can dance.
class MultiplayerLevelsTable : public Quorin::TableDatabase::Core::BaseTable<Records::MultiplayerLevelRecord> {
public:
  using BaseTable::BaseTable;

  // The first row (in table order) whose owner-level range holds `playerLevel` gives a uniformly
  // random id of its list; 0 when that list is empty, -1 when no row holds the level.
  int GetRandomLevelId(int playerLevel) const;

  // A row whose range is empty can never be chosen: logged as an error.
  void Validate(std::string_view key) const override;
};

} // namespace Marivel::Data::TableDatabase::Tables
