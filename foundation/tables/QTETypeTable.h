#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/QTETypeRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Marker view templates per family.
class QTETypeTable : public Quorin::TableDatabase::Core::BaseTable<Records::QTETypeRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
