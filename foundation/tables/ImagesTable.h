#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/ImageRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Named sprites.
class ImagesTable : public Quorin::TableDatabase::Core::BaseTable<Records::ImageRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
