#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/ModeUnlockRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// The player level that unlocks each game mode.
class ModeUnlockTable : public Quorin::TableDatabase::Core::BaseTable<Records::ModeUnlockRecord> {
public:
  using BaseTable::BaseTable;
  using BaseTable::GetRecord;

  // The first row of the mode, or nullptr.
  RecordPtr GetRecord(Marivel::GameMode mode) const {
    for (const RecordPtr& row : records) {
      if (row != nullptr && row->Mode() == mode) {
        return row;
      }
    }
    return nullptr;
  }
};

} // namespace Marivel::Data::TableDatabase::Tables
