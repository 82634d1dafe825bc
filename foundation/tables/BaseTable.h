#pragma once

#include "foundation/tables/AssetTable.h"
#include "foundation/tables/ITable.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Quorin::TableDatabase::Core {

// A table of rows in authoring order. Lookups walk the list (tables hold tens of rows); readers
// that look often keep the rows they need.
template <typename TRecord>
class BaseTable : public AssetTable, public ITable<TRecord> {
public:
  using RecordPtr = typename ITable<TRecord>::RecordPtr;
  using RecordType_t = TRecord;

  BaseTable() = default;
  explicit BaseTable(std::vector<RecordPtr> rows) : records(std::move(rows)) {}

  std::type_index RecordType() const override { return std::type_index(typeid(TRecord)); }

  RecordPtr GetRecord(int id) const override {
    for (const RecordPtr& row : records) {
      if (row != nullptr && row->Id() == id) {
        return row;
      }
    }
    return nullptr;
  }

  RecordPtr NextRecord(int id) const override {
    const RecordPtr found = GetRecord(id);
    if (found == nullptr) {
      return nullptr;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i] == found) {
        return i + 1 < records.size() ? records[i + 1] : nullptr;
      }
    }
    return nullptr;
  }

  const std::vector<RecordPtr>& Records() const override { return records; }

protected:
  std::vector<RecordPtr> records;
};

} // namespace Quorin::TableDatabase::Core
