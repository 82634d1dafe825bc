/*
 * Creates the table lookups on first use and hands out the same object until Reset drops it; the
 * next call then loads again.
 */
#include "foundation/tables/TDB.h"

#include "foundation/tables/RuntimeTableDatabase.h"
#include "foundation/tables/TableLoader.h"

#include "engine/core/StaticResets.h"

namespace Quorin::TableDatabase::Core {
namespace {

std::unique_ptr<IRuntimeTableDatabase>& Instance() {
  static std::unique_ptr<IRuntimeTableDatabase> runtimeTableDatabase;
  return runtimeTableDatabase;
}

const bool registered = engine::StaticResets::Register("TDB", [] { TDB::Reset(); });

} // namespace

IRuntimeTableDatabase& TDB::RuntimeInstance() {
  (void)registered;
  // Must be a reference to the static pointer, so that the assignment below fills it for later
  // calls.
  auto& instance = Instance();
  if (instance == nullptr) {
    instance = std::make_unique<RuntimeTableDatabase>(LoadTablesDatabase());
  }
  return *instance;
}

std::shared_ptr<const TablesDatabase> TDB::LoadTablesDatabase() { return TableLoader::LoadDatabase(RESOURCE_NAME); }

void TDB::Reset() { Instance().reset(); }

} // namespace Quorin::TableDatabase::Core
