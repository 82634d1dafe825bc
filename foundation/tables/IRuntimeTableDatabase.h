#pragma once

#include "foundation/tables/AssetTable.h"
#include "foundation/tables/ITable.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace Quorin::TableDatabase::Core {

// What readers use to reach tables. Every lookup walks the root table; readers that need a table
// often keep it.
class IRuntimeTableDatabase {
public:
  enum class Pick { First, Last };

  virtual ~IRuntimeTableDatabase() = default;

  // The table whose rows are TRecord; the last such table when several are listed. nullptr when none.
  template <typename TRecord>
  std::shared_ptr<const ITable<TRecord>> GetTable() const {
    auto table =
        FindTable([](const AssetTable& t) { return t.RecordType() == std::type_index(typeid(TRecord)); }, Pick::Last);
    return std::dynamic_pointer_cast<const ITable<TRecord>>(table);
  }

  // The row with that id of the TRecord table; nullptr without table or row.
  template <typename TRecord>
  std::shared_ptr<const TRecord> GetRecord(int recordId) const {
    auto table = GetTable<TRecord>();
    return table != nullptr ? table->GetRecord(recordId) : nullptr;
  }

  // The first table of class TTable, for tables that add their own lookups.
  template <typename TTable>
  std::shared_ptr<const TTable> GetTableDirectly() const {
    auto table = FindTable([](const AssetTable& t) { return dynamic_cast<const TTable*>(&t) != nullptr; }, Pick::First);
    return std::dynamic_pointer_cast<const TTable>(table);
  }

  // The first or last listed table the predicate accepts; entries without a table are passed over.
  virtual std::shared_ptr<const AssetTable> FindTable(const std::function<bool(const AssetTable&)>& accept,
                                                      Pick pick) const = 0;
};

} // namespace Quorin::TableDatabase::Core
