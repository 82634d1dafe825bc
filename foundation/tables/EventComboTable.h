#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/EventComboRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Combo levels in ascending order; readers take the last row at or below a level.
class EventComboTable : public Quorin::TableDatabase::Core::BaseTable<Records::EventComboRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
