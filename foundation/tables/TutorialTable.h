#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/TutorialRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Step tutorials by id.
class TutorialTable : public Quorin::TableDatabase::Core::BaseTable<Records::TutorialRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
