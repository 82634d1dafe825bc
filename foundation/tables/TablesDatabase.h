#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/TableRecord.h"

namespace Quorin::TableDatabase::Core {

// The root table: one entry per game table.
class TablesDatabase : public BaseTable<TableRecord> {
public:
  using BaseTable<TableRecord>::BaseTable;
};

} // namespace Quorin::TableDatabase::Core
