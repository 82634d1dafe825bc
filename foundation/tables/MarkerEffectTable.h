#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/MarkerEffectRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Tap-effect sets per marker family.
class MarkerEffectTable : public Quorin::TableDatabase::Core::BaseTable<Records::MarkerEffectRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
