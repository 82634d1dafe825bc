#pragma once

#include "foundation/tables/IRuntimeTableDatabase.h"
#include "foundation/tables/TablesDatabase.h"

#include <memory>

namespace Quorin::TableDatabase::Core {

// The lookups over one root table. Without a root table (logged once, at construction) every
// lookup answers nullptr.
class RuntimeTableDatabase final : public IRuntimeTableDatabase {
public:
  explicit RuntimeTableDatabase(std::shared_ptr<const TablesDatabase> database);

  std::shared_ptr<const AssetTable> FindTable(const std::function<bool(const AssetTable&)>& accept,
                                              Pick pick) const override;

private:
  std::shared_ptr<const TablesDatabase> tablesDatabase;
};

} // namespace Quorin::TableDatabase::Core
