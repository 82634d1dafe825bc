#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/SlotsDesignRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Slot designs (first row).
class SlotsDesignTable : public Quorin::TableDatabase::Core::BaseTable<Records::SlotsDesignRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
