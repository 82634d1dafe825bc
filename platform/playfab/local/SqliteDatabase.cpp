/*
 * Owns one SQLite connection and guards its transactions with a failure flag that stays set until
 * the next Begin. Scripts run here and statements made by Prepare share that flag, so one failure
 * between Begin and Commit blocks the commit. A refused commit leaves the transaction open until
 * Rollback ends it.
 */
#include "platform/playfab/local/SqliteDatabase.h"

#include "engine/core/Debug.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace platform::playfab {

SqliteDatabase::SqliteDatabase(const std::string& path) {
  if (path != ":memory:") {
    // The first run of a profile has no data folder yet.
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
      // A failure here is not reported by itself; opening the file then fails and logs the reason.
      // A bare file name has no parent folder and skips this.
      std::filesystem::create_directories(folder, error);
    }
  }
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails. It carries the error text, so it is
    // read first and closed afterwards.
    engine::Debug::LogError("[LocalServer] Could not open the database " + path + ": " +
                            (db ? sqlite3_errmsg(db) : "out of memory"));
    sqlite3_close(db);
    db = nullptr;
    return;
  }
  sqlite3_busy_timeout(db, 5000);
  if (path != ":memory:") {
    ExecuteScript("PRAGMA journal_mode=WAL;");
    ExecuteScript("PRAGMA synchronous=NORMAL;");
  }
  ExecuteScript("PRAGMA foreign_keys=ON;");
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db); }

bool SqliteDatabase::ExecuteScript(std::string_view sql) {
  if (!db) return false;
  char* message = nullptr;
  // sqlite3_exec needs text that ends in a zero, which a string_view does not promise.
  const std::string text(sql);
  if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    engine::Debug::LogError(std::string("[LocalServer] SQL failed: ") + (message ? message : "?"));
    sqlite3_free(message);
    fault = true;
    return false;
  }
  return true;
}

bool SqliteDatabase::Begin() {
  fault = false;
  // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
  // through the transaction.
  return ExecuteScript("BEGIN IMMEDIATE;");
}

bool SqliteDatabase::Commit() {
  if (fault) {
    engine::Debug::LogError("[LocalServer] A statement failed; the transaction is not committed");
    return false;
  }
  return ExecuteScript("COMMIT;");
}

std::string SqliteDatabase::WriteProblem() {
  if (!db) return "the database could not be opened";
  if (sqlite3_db_readonly(db, "main") == 1) return "the database file is read-only";
  // A write shows what a look at the flags cannot (a folder that may not hold the journal).
  char* message = nullptr;
  std::string problem;
  // The probe calls SQLite directly, so its failure leaves the fault flag alone. Call it outside a
  // transaction, because BEGIN does not nest and the rollback below would end the outer one.
  const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS write_probe(x); DROP TABLE write_probe;",
                              nullptr, nullptr, &message);
  // Busy: another process is writing it this moment, so it can be written.
  if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED) {
    problem = message ? message : sqlite3_errmsg(db);
  }
  sqlite3_free(message);
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
  return problem;
}
void SqliteDatabase::Rollback() {
  // SQLite ends a transaction by itself after some errors; autocommit is then on again and another
  // ROLLBACK would fail.
  if (db && !sqlite3_get_autocommit(db)) ExecuteScript("ROLLBACK;");
}

} // namespace platform::playfab
