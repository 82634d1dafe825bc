/*
 * Finds a table by walking the root rows and asking the caller's predicate about each usable one.
 */
#include "foundation/tables/RuntimeTableDatabase.h"

#include "engine/core/Debug.h"

namespace Quorin::TableDatabase::Core {

RuntimeTableDatabase::RuntimeTableDatabase(std::shared_ptr<const TablesDatabase> database)
    : tablesDatabase(std::move(database)) {
  if (tablesDatabase == nullptr) {
    engine::Debug::LogError("RuntimeTableDatabase: invalid value of Tables Database");
  }
}

std::shared_ptr<const AssetTable> RuntimeTableDatabase::FindTable(const std::function<bool(const AssetTable&)>& accept,
                                                                  Pick pick) const {
  if (tablesDatabase == nullptr) {
    return nullptr;
  }
  std::shared_ptr<const AssetTable> result;
  for (const auto& entry : tablesDatabase->Records()) {
    if (entry == nullptr || entry->Table() == nullptr || !accept(*entry->Table())) {
      continue;
    }
    // With matches in rows 2 and 5, Pick::First stops at row 2; otherwise the scan goes on and row
    // 5 overwrites it. No match leaves the result null.
    result = entry->Table();
    if (pick == Pick::First) {
      break;
    }
  }
  return result;
}

} // namespace Quorin::TableDatabase::Core
