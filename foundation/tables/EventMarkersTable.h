#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/EventMarkerRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Marker icons and slot colours per combo level of one marker sprite set.
class EventMarkersTable : public Quorin::TableDatabase::Core::BaseTable<Records::EventMarkerRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
