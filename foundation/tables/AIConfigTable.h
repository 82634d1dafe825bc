#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/AIConfigRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Bot accuracy per difficulty level.
class AIConfigTable : public Quorin::TableDatabase::Core::BaseTable<Records::AIConfigRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
