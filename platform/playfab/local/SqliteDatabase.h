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
  SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db, sql, &fault); }

  // Begin clears the fault flag; any statement that fails inside the transaction sets it, and
  // Commit then refuses to commit (the caller rolls back).
  bool Begin();
  bool Commit();
  void Rollback();
  bool HasFault() const { return fault; }

  // Why the file cannot be written (read-only file or folder, a database that is not one);
  // empty when it can. Tried with a write that is rolled back.
  std::string WriteProblem();

private:
  sqlite3* db = nullptr;
  bool fault = false;
};

} // namespace platform::playfab
