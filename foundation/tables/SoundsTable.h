#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/SoundRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Sound effects by name.
class SoundsTable : public Quorin::TableDatabase::Core::BaseTable<Records::SoundRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
