#pragma once

#include "platform/playfab/local/SqliteDatabase.h"

#include <string>

namespace platform::playfab {

// Creates the server's tables and, on a new database, fills them from the seed folder:
// catalog.json, stores.json, title_data.json, currencies.json, leaderboards.json and
// server_data.json. What the game also reads from the content folder around the seed folder is
// taken from there: each catalog item's custom data (QV_Catalog_CustomData/<id>.json), the drop
// tables (drops/RandomResultTables.json), the leveling tables and constants (leveling/), the
// levels (QV_Title_Data/Levels/Level_<index>.json, server data "Levels") and the title files
// "Chapters", "CharactersQualifications", "RandomResultDropTables", "HPSettings" and
// "LocalNotificationSettings" (QV_Title_Data/). Each "DownloadSettings" mode gets the number of
// level files its folder holds as `LevelsAmount`. A missing or unreadable file is logged and
// skipped; the seed is written in one transaction and never again once it is in. The "seeded"
// mark is read inside that transaction, so of two processes starting on a new folder one seeds
// and the other finds the seed in.
class ContentSeeder {
public:
  static bool CreateSchema(SqliteDatabase& db);
  // False when the seed could not be written (nothing of it is kept) or the mark not read.
  static bool SeedIfNew(SqliteDatabase& db, const std::string& contentDirectory);
};

} // namespace platform::playfab
