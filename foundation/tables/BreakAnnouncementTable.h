#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/BreakAnnouncementRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Break banners, ids 0..N-1.
class BreakAnnouncementTable : public Quorin::TableDatabase::Core::BaseTable<Records::BreakAnnouncementRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
