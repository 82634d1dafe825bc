#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/DancingMoveInfoRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// The moves of the dance library, in the order shown.
class DancingMoveInfoTable : public Quorin::TableDatabase::Core::BaseTable<Records::DancingMoveInfoRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
