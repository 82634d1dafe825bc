#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/BuffDataRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Buff values.
class BuffDataTable : public Quorin::TableDatabase::Core::BaseTable<Records::BuffDataRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
