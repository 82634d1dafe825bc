#pragma once

#include <memory>
#include <vector>

namespace Quorin::TableDatabase::Core {

// Read access to one table. Rows are shared and never change; callers may keep them.
template <typename TRecord>
class ITable {
public:
  using RecordPtr = std::shared_ptr<const TRecord>;

  virtual ~ITable() = default;
  // The first row with that id, or nullptr.
  virtual RecordPtr GetRecord(int id) const = 0;
  // The row after the row with that id; nullptr for the last row or an absent id.
  virtual RecordPtr NextRecord(int id) const = 0;
  // Every row in authoring order.
  virtual const std::vector<RecordPtr>& Records() const = 0;
};

} // namespace Quorin::TableDatabase::Core
