#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/EventFeedbackRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Hit-feedback colours per rating.
class EventFeedbacksTable : public Quorin::TableDatabase::Core::BaseTable<Records::EventFeedbackRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
