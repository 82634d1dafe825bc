#pragma once

#include "foundation/tables/BaseTable.h"
#include "foundation/tables/AnimationFragmentsRecord.h"

namespace Marivel::Data::TableDatabase::Tables {

// Dance animation fragments.
class AnimationFragmentsTable : public Quorin::TableDatabase::Core::BaseTable<Records::AnimationFragmentsRecord> {
public:
  using BaseTable::BaseTable;
};

} // namespace Marivel::Data::TableDatabase::Tables
