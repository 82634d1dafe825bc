/*
 * Turns JSON files on disk into rows of a SQLite database. SeedIfNew does this in one transaction:
 * it looks for the mark in meta, reads the files of the seed folder, then the content folder
 * around it, and writes the mark last. The helpers before it work only on paths and JSON; the
 * database is touched by the two public functions alone. CreateSchema has to run first, because
 * the mark is looked up in a table it makes. The content rows use INSERT OR REPLACE, so when two
 * sources give the same key, the one read later wins.
 */
#include "platform/playfab/local/ContentSeeder.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform::playfab {

namespace {

// Each statement has IF NOT EXISTS, so the script can run on a database that already has its
// tables. For the same reason a column added here does not reach a table that exists. SQLite
// enforces the REFERENCES clauses only on connections with foreign_keys switched on, while the
// CHECK clauses, such as balance >= 0, hold on their own.
constexpr const char* Schema = R"SQL(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, created INTEGER NOT NULL, last_login INTEGER NOT NULL,
  display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS logins(kind TEXT NOT NULL, login_id TEXT NOT NULL, player_id TEXT NOT NULL REFERENCES players(id),
  PRIMARY KEY(kind, login_id));
CREATE TABLE IF NOT EXISTS user_data(player_id TEXT NOT NULL REFERENCES players(id), read_only INTEGER NOT NULL,
  key TEXT NOT NULL, value TEXT NOT NULL, permission TEXT NOT NULL, updated INTEGER NOT NULL,
  PRIMARY KEY(player_id, read_only, key));
CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS server_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS catalog(item_id TEXT PRIMARY KEY, position INTEGER NOT NULL, json TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS store_items(store_id TEXT NOT NULL, position INTEGER NOT NULL, item_id TEXT NOT NULL,
  prices TEXT NOT NULL, PRIMARY KEY(store_id, item_id));
CREATE TABLE IF NOT EXISTS currency_defs(code TEXT PRIMARY KEY, initial INTEGER NOT NULL CHECK(initial >= 0),
  recharge_max INTEGER NOT NULL DEFAULT 0, seconds_per_unit INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS currencies(player_id TEXT NOT NULL REFERENCES players(id), code TEXT NOT NULL,
  balance INTEGER NOT NULL CHECK(balance >= 0), anchor INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(player_id, code));
CREATE TABLE IF NOT EXISTS inventory(instance_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),
  item_id TEXT NOT NULL, remaining_uses INTEGER CHECK(remaining_uses IS NULL OR remaining_uses >= 0),
  purchase_date INTEGER NOT NULL, unit_currency TEXT NOT NULL DEFAULT '', unit_price INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS inventory_player ON inventory(player_id, item_id);
CREATE TABLE IF NOT EXISTS statistic_defs(name TEXT PRIMARY KEY, aggregation TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS statistics(player_id TEXT NOT NULL REFERENCES players(id), name TEXT NOT NULL,
  value INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY(player_id, name));
CREATE TABLE IF NOT EXISTS friends(player_id TEXT NOT NULL REFERENCES players(id), friend_id TEXT NOT NULL,
  tags TEXT NOT NULL DEFAULT '[]', PRIMARY KEY(player_id, friend_id));
CREATE TABLE IF NOT EXISTS open_runs(player_id TEXT NOT NULL, kind TEXT NOT NULL, detail TEXT NOT NULL,
  started INTEGER NOT NULL, PRIMARY KEY(player_id, kind));
CREATE TABLE IF NOT EXISTS answers(player_id TEXT NOT NULL, function TEXT NOT NULL, argument TEXT NOT NULL,
  answer TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY(player_id, function));
CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, type TEXT NOT NULL,
  data TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS receipts(order_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS player_documents(player_id TEXT NOT NULL REFERENCES players(id), sub TEXT NOT NULL,
  value TEXT NOT NULL, PRIMARY KEY(player_id, sub));
CREATE TABLE IF NOT EXISTS push_tokens(player_id TEXT PRIMARY KEY, token TEXT NOT NULL);
)SQL";

// An empty result stands for both a missing file and bad JSON; only the log tells them apart. A
// result that is there can be JSON of any kind, so callers test for an object or array before they
// use it.
std::optional<nlohmann::json> ReadSeedFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) {
    engine::Debug::LogWarning("[LocalServer] Seed file missing: " + path.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  // The last argument turns exceptions off, so bad syntax gives a discarded value. A throw here
  // would reach the catch in SeedIfNew and roll the whole seed back instead of skipping one file.
  auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded()) {
    engine::Debug::LogError("[LocalServer] Seed file is not JSON: " + path.string());
    return std::nullopt;
  }
  return parsed;
}

// A JSON string is stored without its quotes and anything else as JSON text: "abc" becomes abc and
// [1,2] stays [1,2]. The text "5" and the number 5 therefore end up the same.
std::string AsText(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The content folder that holds the seed folder ("content/backend" -> "content").
std::filesystem::path ContentRootOf(const std::filesystem::path& seedFolder) {
  // Normalizing keeps a trailing slash as an empty file name. "content/backend/" is first cut to
  // "content/backend", so that the last step gives "content" with or without the slash.
  auto folder = seedFolder.lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.parent_path();
}

// Selects the table and also the text form: TitleData goes through AsText, ServerData is dumped as
// JSON, where a string keeps its quotes.
enum class Store { TitleData, ServerData };

// Data the game reads from the content folder too: the server takes it from the same files, so
// client and server cannot drift apart.
struct SharedContent {
  Store store;
  const char* key;
  const char* file;
};

// These are loaded after title_data.json and server_data.json, so an entry here replaces one of
// the same key from those files. The key is independent of the file name: "DropTables" comes from
// RandomResultTables.json.
constexpr SharedContent SharedFiles[] = {
    {Store::TitleData, "PlayersLevelsTable", "leveling/PlayersLevelsTable.json"},
    {Store::TitleData, "AbilityLevelsTable", "leveling/AbilityLevelsTable.json"},
    {Store::TitleData, "CharactersConstants", "leveling/CharactersConstants.json"},
    {Store::TitleData, "PersonnelConstants", "leveling/PersonnelConstants.json"},
    {Store::TitleData, "CharactersQualifications", "QV_Title_Data/CharactersQualifications.json"},
    {Store::TitleData, "RandomResultDropTables", "QV_Title_Data/RandomResultDropTables.json"},
    {Store::TitleData, "Chapters", "QV_Title_Data/Chapters.json"},
    {Store::TitleData, "Quests", "QV_Title_Data/Quests.json"},
    {Store::TitleData, "HPSettings", "QV_Title_Data/HPSettings.json"},
    {Store::TitleData, "LocalNotificationSettings", "QV_Title_Data/LocalNotificationSettings.json"},
    {Store::TitleData, "AdditionalLevelRewards", "QV_Title_Data/AdditionalLevelRewards.json"},
    {Store::TitleData, "MultiplayerSettings", "QV_Title_Data/MultiplayerSettings.json"},
    {Store::ServerData, "CharacterLevelingTable", "leveling/CharacterLevelingData.json"},
    {Store::ServerData, "PersonnelLevelingTable", "leveling/PersonnelLevelingData.json"},
    {Store::ServerData, "DropTables", "drops/RandomResultTables.json"},
};

// The level files the game downloads: <pattern><index>.json for index 0 up to the highest one
// present (the game asks for exactly that many, by index; ids are inside the files). A file
// missing in between is a gap the game reports by its name; it does not end the list.
constexpr const char* ReleaseLevelPattern = "QV_Title_Data/Levels/Level_";

// The pattern can hold folders; its last part is the start of the file name. The index is not
// padded, so 7 gives "Level_7.json".
std::filesystem::path LevelFile(const std::filesystem::path& root, const std::string& pattern, int index) {
  return root / (pattern + std::to_string(index) + ".json");
}

// Gives the highest index plus one, not the number of files: with only Level_0.json and
// Level_2.json the result is 3. It is 0 when the folder is missing or nothing in it matches.
int CountLevelFiles(const std::filesystem::path& root, const std::string& pattern) {
  const std::filesystem::path prefix = root / pattern;
  const std::string stem = prefix.filename().string();
  constexpr std::string_view extension = ".json";
  int count = 0;
  // With an error code, a missing folder ends the loop at once instead of throwing a
  // filesystem_error, which the catch in SeedIfNew does not handle.
  std::error_code error;
  for (std::filesystem::directory_iterator it(prefix.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The size test demands at least one character between stem and extension, which skips
    // "Level_.json" and keeps the length computed for the digits from going below zero.
    if (name.size() <= stem.size() + extension.size() || name.compare(0, stem.size(), stem) != 0 ||
        !name.ends_with(extension)) {
      continue;
    }
    const std::string digits = name.substr(stem.size(), name.size() - stem.size() - extension.size());
    // Six digits are far more levels than a game has; a longer number is no level index.
    if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    // The text is now one to six digits, so stoi can neither fail nor overflow. One is added
    // because indexes start at 0: Level_11.json means 12 levels.
    count = std::max(count, std::stoi(digits) + 1);
  }
  return count;
}

// The server's copy of the shipped levels, in file order.
nlohmann::json ReadLevelFiles(const std::filesystem::path& root) {
  // Gaps and rejected files leave no empty place, so a position in this array is not a file index:
  // with files 0 and 2, file 2 sits at position 1. Use the "Id" inside each level to identify it.
  nlohmann::json levels = nlohmann::json::array();
  const int count = CountLevelFiles(root, ReleaseLevelPattern);
  for (int index = 0; index < count; ++index) {
    const auto path = LevelFile(root, ReleaseLevelPattern, index);
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
      engine::Debug::LogError("[LocalServer] Level file missing: " + path.string());
      continue;
    }
    auto level = ReadSeedFile(path);
    // DanceSeconds reads "Id" from const levels without a check of its own, and that needs the key
    // to be present and an integer. A level that fails here must not get into the array.
    if (!level || !level->is_object() || !level->contains("Id") || !(*level)["Id"].is_number_integer()) {
      engine::Debug::LogError("[LocalServer] Level file without an id skipped: " + path.string());
      continue;
    }
    levels.push_back(std::move(*level));
  }
  if (levels.empty())
    engine::Debug::LogWarning("[LocalServer] No level files under " + (root / ReleaseLevelPattern).string());
  return levels;
}

// How long each level is danced at the least, in whole seconds: the moment of its QTE file's last
// event (a battle cannot end before it). Levels whose file is missing or unreadable are left out.
constexpr const char* ReleaseQteFolder = "QV_Title_Data/QTE/";

// The result maps the level id, as text, to seconds. The greatest SpawnDelay counts, so the events
// need not be sorted: level 12 with events at 61.8 and 3.5 gives "12": 61.
nlohmann::json DanceSeconds(const nlohmann::json& levels, const std::filesystem::path& root) {
  nlohmann::json seconds = nlohmann::json::object();
  for (const auto& level : levels) {
    const auto path = level.value("QTEPath", std::string());
    // A path containing ".." could climb out of the QTE folder, so such a level gets no entry,
    // just like one without a path.
    if (path.empty() || path.find("..") != std::string::npos) continue;
    const auto file = ReadSeedFile(root / (ReleaseQteFolder + path + ".json"));
    if (!file || !file->is_object() || !file->contains("Events") || !(*file)["Events"].is_array()) continue;
    double last = 0.0;
    for (const auto& event : (*file)["Events"]) {
      if (event.is_object() && event.contains("SpawnDelay") && event["SpawnDelay"].is_number()) {
        last = std::max(last, event["SpawnDelay"].get<double>());
      }
    }
    // The cap comes before the cast and keeps the value within the integer's range. The cast drops
    // the fraction, so the stored time is never later than the last event. A file with an empty
    // event list gives 0.
    seconds[std::to_string(level["Id"].get<int>())] = static_cast<std::int64_t>(std::min(last, 3600.0));
  }
  return seconds;
}

// Each download mode answers as many levels as its folder holds, so the count cannot go stale.
nlohmann::json WithLevelCounts(nlohmann::json settings, const std::filesystem::path& root) {
  // The settings come in by value, so the caller's JSON stays as it was. A mode without a text
  // LevelPath is passed through unchanged. LevelPath is a pattern relative to root, of the same
  // form as ReleaseLevelPattern.
  if (!settings.is_object()) return settings;
  for (auto& [mode, value] : settings.items()) {
    if (!value.is_object() || !value.contains("LevelPath") || !value["LevelPath"].is_string()) continue;
    const int count = CountLevelFiles(root, value["LevelPath"].get<std::string>());
    if (count == 0) engine::Debug::LogWarning("[LocalServer] No level files for download mode " + mode);
    // The value refers into settings, so this changes the object in place and overrides an amount
    // given in the file, even when the count is 0.
    value["LevelsAmount"] = count;
  }
  return settings;
}

} // namespace

bool ContentSeeder::CreateSchema(SqliteDatabase& db) { return db.ExecuteScript(Schema); }

// True means the seed is in, whether this call wrote it or an earlier one did.
bool ContentSeeder::SeedIfNew(SqliteDatabase& db, const std::string& contentDirectory) {
  // The write lock is taken first: another process may be seeding this very moment.
  if (!db.Begin()) return false;
  {
    // The inner block ends the statement's life before the seeding starts.
    auto seeded = db.Prepare("SELECT value FROM meta WHERE key = 'seeded'");
    const bool done = seeded.Step();
    // Step gives false both for no row and for an error, so Failed has to tell them apart. After
    // an error, done is false and the call reports failure instead of seeding over an unknown
    // state.
    if (done || seeded.Failed()) {
      db.Rollback();
      return done;
    }
  }
  const std::filesystem::path folder(contentDirectory);
  const auto root = ContentRootOf(folder);
  // A file that does not parse is merely skipped, but one that parses with a wrong type inside,
  // such as a number for "CatalogVersion", makes the JSON library throw and rolls back everything.
  try {
    if (auto catalog = ReadSeedFile(folder / "catalog.json"); catalog && catalog->is_object()) {
      const std::string version = catalog->value("CatalogVersion", std::string("Items"));
      int position = 0;
      // Each item is copied because its version and custom data are changed before it is stored.
      for (auto item : catalog->value("Catalog", nlohmann::json::array())) {
        item["CatalogVersion"] = version;
        // An item's custom data is its file on the content server, the one the game downloads.
        const auto itemId = item.value("ItemId", std::string());
        const auto customFile = root / "QV_Catalog_CustomData" / (itemId + ".json");
        std::error_code missing;
        if (std::filesystem::exists(customFile, missing)) {
          // The file's JSON is stored as text inside the item and replaces any CustomData from
          // catalog.json. If the file exists but does not parse, the item keeps what it had.
          if (auto custom = ReadSeedFile(customFile)) item["CustomData"] = custom->dump();
        } else if (!item.contains("CustomData")) {
          engine::Debug::LogWarning("[LocalServer] No custom data for catalog item " + itemId);
        }
        // Position records the order in the file, and DebugRules grants items in that order. If an
        // ItemId occurs twice, the later entry replaces the earlier one, position included.
        db.Prepare("INSERT OR REPLACE INTO catalog(item_id, position, json) VALUES (?1, ?2, ?3)")
            .Bind(1, itemId)
            .Bind(2, position++)
            .Bind(3, item.dump())
            .Run();
      }
    }
    if (auto stores = ReadSeedFile(folder / "stores.json"); stores && stores->is_object()) {
      for (const auto& [storeId, items] : stores->items()) {
        // Positions restart at 0 for each store. The table's key is store and item together, so an
        // item listed twice in one store keeps its last entry.
        int position = 0;
        for (const auto& item : items) {
          db.Prepare("INSERT OR REPLACE INTO store_items(store_id, position, item_id, prices) VALUES (?1, ?2, ?3, ?4)")
              .Bind(1, storeId)
              .Bind(2, position++)
              .Bind(3, item.value("ItemId", std::string()))
              .Bind(4, item.value("VirtualCurrencyPrices", nlohmann::json::object()).dump())
              .Run();
        }
      }
    }
    if (auto title = ReadSeedFile(folder / "title_data.json"); title && title->is_object()) {
      for (const auto& [key, value] : title->items()) {
        db.Prepare("INSERT OR REPLACE INTO title_data(key, value) VALUES (?1, ?2)")
            .Bind(1, key)
            .Bind(2, AsText(value))
            .Run();
      }
    }
    if (auto currencies = ReadSeedFile(folder / "currencies.json"); currencies && currencies->is_array()) {
      for (const auto& currency : *currencies) {
        db.Prepare("INSERT OR REPLACE INTO currency_defs(code, initial, recharge_max, seconds_per_unit) VALUES (?1, "
                   "?2, ?3, ?4)")
            .Bind(1, currency.value("Code", std::string()))
            .Bind(2, currency.value("Initial", std::int64_t{0}))
            .Bind(3, currency.value("RechargeMax", std::int64_t{0}))
            .Bind(4, currency.value("SecondsPerUnit", std::int64_t{0}))
            .Run();
      }
    }
    if (auto boards = ReadSeedFile(folder / "leaderboards.json"); boards && boards->is_array()) {
      for (const auto& board : *boards) {
        db.Prepare("INSERT OR REPLACE INTO statistic_defs(name, aggregation) VALUES (?1, ?2)")
            .Bind(1, board.value("StatisticName", std::string()))
            .Bind(2, board.value("Aggregation", std::string("Last")))
            .Run();
      }
    }
    // Always dumps, unlike AsText, so every value in server_data is valid JSON text, strings
    // included.
    auto putServer = [&db](const std::string& key, const nlohmann::json& value) {
      db.Prepare("INSERT OR REPLACE INTO server_data(key, value) VALUES (?1, ?2)")
          .Bind(1, key)
          .Bind(2, value.dump())
          .Run();
    };
    // Written before server_data.json is read, so a "Levels" or "LevelDanceSeconds" key in that
    // file would replace these rows.
    const auto levels = ReadLevelFiles(root);
    putServer("Levels", levels);
    putServer("LevelDanceSeconds", DanceSeconds(levels, root));
    if (auto server = ReadSeedFile(folder / "server_data.json"); server && server->is_object()) {
      for (const auto& [key, value] : server->items()) {
        putServer(key, key == "DownloadSettings" ? WithLevelCounts(value, root) : value);
      }
    }
    for (const auto& shared : SharedFiles) {
      auto value = ReadSeedFile(root / shared.file);
      // Without the file, a value that the seed folder gave for this key stays in place.
      if (!value) continue;
      if (shared.store == Store::ServerData) {
        putServer(shared.key, *value);
      } else {
        db.Prepare("INSERT OR REPLACE INTO title_data(key, value) VALUES (?1, ?2)")
            .Bind(1, shared.key)
            .Bind(2, AsText(*value))
            .Run();
      }
    }
    // The mark comes last and commits together with the rows. It is set even when some files were
    // skipped, so a file added later is not picked up by a database that is already marked.
    db.Prepare("INSERT INTO meta(key, value) VALUES ('seeded', '1')").Run();
    if (!db.Commit()) {
      engine::Debug::LogError("[LocalServer] The seed could not be written");
      // SQLite can leave a transaction open when its commit fails, for example while the database
      // is busy, so it is ended here.
      db.Rollback();
      return false;
    }
    engine::Debug::Log("[LocalServer] Seeded from " + contentDirectory);
    return true;
  } catch (const nlohmann::json::exception& e) {
    engine::Debug::LogError(std::string("[LocalServer] Seed rejected: ") + e.what());
    db.Rollback();
    return false;
  }
}

} // namespace platform::playfab
