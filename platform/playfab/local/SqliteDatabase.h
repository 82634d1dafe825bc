#pragma once

#include "platform/playfab/local/SqliteStatement.h"

#include <string>
#include <string_view>

struct sqlite3;

namespace platform::playfab {

// The server's SQLite connection. A file opens in WAL mode with foreign keys on; ":memory:" is
// the in-memory database of the tests. A database that fails to open logs and reports IsOpen()
// false; every statement on it then fails softly.
class SqliteDatabase {
public:
  explicit SqliteDatabase(const std::string& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  bool IsOpen() const { return db != nullptr; }
  // Runs fixed SQL text of our own (schema, pragmas); never text that holds outside input.
  bool ExecuteScript(std::string_view sql);
  SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db, sql); }

  bool Begin();
  bool Commit();
  void Rollback();

private:
  sqlite3* db = nullptr;
};

} // namespace platform::playfab
