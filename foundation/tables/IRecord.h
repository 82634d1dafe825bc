#pragma once

namespace Quorin::TableDatabase::Core {

// Identity of a table row.
class IRecord {
public:
  virtual ~IRecord() = default;
  virtual int Id() const = 0;
};

} // namespace Quorin::TableDatabase::Core
