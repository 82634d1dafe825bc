#pragma once

#include "foundation/tables/AssetTable.h"
#include "foundation/tables/TablesDatabase.h"

#include <memory>
#include <string_view>

namespace Quorin::TableDatabase::Core {

// Builds tables from the shipped JSON. A table asset is a file {"type": "<table class>",
// "records": [rows]}; the root "TablesDatabase" is {"records": [{"id": n, "table": "<asset key>"}]}.
// Rows use the member names as keys; engine references (clips, nested tables) are resolved here.
// A table that is missing, of an unknown class or unreadable is logged and left out (null), so
// its root entry is passed over. Tables are loaded once per key and shared.
class TableLoader {
public:
  TableLoader() = delete;

  static std::shared_ptr<const AssetTable> LoadTable(std::string_view key);
  // The root table from the asset "TablesDatabase"'s JSON; nullptr when it is not a root table.
  static std::shared_ptr<const TablesDatabase> LoadDatabase(std::string_view key);

  static void Reset();
};

} // namespace Quorin::TableDatabase::Core
