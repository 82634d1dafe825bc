#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/TapSoundRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Tap-sound sets by id.
class TapSoundTable : public Quorin::TableDatabase::Core::BaseTable<Records::TapSoundRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
