#pragma once

#include "foundation/tables/AssetTable.h"
#include "foundation/tables/BaseRecord.h"

#include <memory>
#include <string>

namespace Quorin::TableDatabase::Core {

// One entry of the root table. `table` is null when the table asset it names is missing.
class TableRecord : public BaseRecord {
public:
  TableRecord() = default;
  TableRecord(int recordId, std::shared_ptr<const AssetTable> asset) : table(std::move(asset)) { id = recordId; }

  const std::shared_ptr<const AssetTable>& Table() const { return table; }

private:
  std::shared_ptr<const AssetTable> table;
};

} // namespace Quorin::TableDatabase::Core
