#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/TipMessageRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Loading-screen tips.
class TipMessagesTable : public Quorin::TableDatabase::Core::BaseTable<Records::TipMessageRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
