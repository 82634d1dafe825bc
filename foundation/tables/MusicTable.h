#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/MusicRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Menu music tracks, and a row for every track a screen names.
class MusicTable : public Quorin::TableDatabase::Core::BaseTable<Records::MusicRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
