#pragma once

#include "foundation/tables/IRuntimeTableDatabase.h"
#include "foundation/tables/TablesDatabase.h"

#include <memory>

namespace Quorin::TableDatabase::Core {

// The access point of the table database. The first call loads the built-in resource
// "TablesDatabase" and keeps the lookups for the rest of the run, also when the load failed (one
// error line, then every lookup answers nullptr; the load is not tried again). Main thread only.
class TDB {
public:
  TDB() = delete;

  static constexpr const char* RESOURCE_NAME = "TablesDatabase";

  static IRuntimeTableDatabase& RuntimeInstance();
  // The root table of the resource, or nullptr when it is missing or is something else.
  static std::shared_ptr<const TablesDatabase> LoadTablesDatabase();

  static void Reset();
};

} // namespace Quorin::TableDatabase::Core
