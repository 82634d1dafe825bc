#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/EventResultsRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Timing windows per marker family; the first row also gives the forced ratings' multipliers.
class EventResultsTable : public Quorin::TableDatabase::Core::BaseTable<Records::EventResultsRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
