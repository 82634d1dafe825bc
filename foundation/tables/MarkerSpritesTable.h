#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/MarkerSpritesRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Marker sprite sets (first row).
class MarkerSpritesTable : public Quorin::TableDatabase::Core::BaseTable<Records::MarkerSpritesRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
