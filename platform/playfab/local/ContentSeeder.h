#pragma once

#include "platform/playfab/local/SqliteDatabase.h"

#include <string>

namespace platform::playfab {

// Creates the server's tables and, on a new database, fills them from the seed folder:
// catalog.json, stores.json, title_data.json, currencies.json, levels.json, drop_tables.json,
// leaderboards.json and server_data.json. A missing or unreadable file is logged and skipped;
// the seed is written in one transaction and never again once it is in.
class ContentSeeder {
public:
  static bool CreateSchema(SqliteDatabase& db);
  static void SeedIfNew(SqliteDatabase& db, const std::string& contentDirectory);
};

} // namespace platform::playfab
