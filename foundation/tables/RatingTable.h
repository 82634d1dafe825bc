#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/RatingRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Rating letters and their sprites.
class RatingTable : public Quorin::TableDatabase::Core::BaseTable<Records::RatingRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
