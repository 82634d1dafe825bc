#pragma once

#include <string_view>
#include <typeindex>

namespace Quorin::TableDatabase::Core {

// Base of every table asset: it knows the type of its rows.
class AssetTable {
public:
  virtual ~AssetTable() = default;
  virtual std::type_index RecordType() const = 0;
  // Called once after loading; a table whose rows can break its readers logs them here.
  virtual void Validate(std::string_view key) const { (void)key; }
};

} // namespace Quorin::TableDatabase::Core
