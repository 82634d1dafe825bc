#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/TipImageRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Loading-screen tip images.
class TipImagesTable : public Quorin::TableDatabase::Core::BaseTable<Records::TipImageRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
