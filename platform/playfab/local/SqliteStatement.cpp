/*
 * Carries one SQL statement from compiling to finalizing. A caller chains the binds, then either
 * steps through the rows and reads columns, or calls Run when the rows do not matter. Without a
 * compiled statement the binds do nothing and the reads give 0, empty text or null, so a chain
 * needs no checks in between.
 */
#include "platform/playfab/local/SqliteStatement.h"

#include "engine/core/Debug.h"

#include <sqlite3.h>

namespace platform::playfab {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql, bool* fault) : db(db), fault(fault) {
  if (db == nullptr ||
      sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    engine::Debug::LogError(std::string("[LocalServer] SQL prepare failed: ") +
                            (db ? sqlite3_errmsg(db) : "no database") + " in: " + std::string(sql));
    statement = nullptr;
    MarkFailed();
  }
}

void SqliteStatement::MarkFailed() {
  failed = true;
  if (fault) *fault = true;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement); }

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  if (statement) sqlite3_bind_int64(statement, index, value);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be gone before
  // the first Step.
  if (statement) sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  if (statement) sqlite3_bind_null(statement, index);
  return *this;
}

bool SqliteStatement::Step() {
  if (!statement) return false;
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return true;
  // SQLITE_DONE is the normal end; any other code that is not a row counts as a failure.
  if (rc != SQLITE_DONE) {
    MarkFailed();
    engine::Debug::LogError(std::string("[LocalServer] SQL step failed: ") + sqlite3_errmsg(db));
  }
  return false;
}

bool SqliteStatement::Run() {
  while (Step()) {
  }
  // The flag is never cleared, so a failed prepare also makes this false, although no step ran.
  return !failed;
}

std::int64_t SqliteStatement::Int(int column) const { return statement ? sqlite3_column_int64(statement, column) : 0; }

std::string SqliteStatement::Text(int column) const {
  if (!statement) return {};
  const auto* text = sqlite3_column_text(statement, column);
  // The length comes from SQLite, so text with embedded zero bytes is kept whole. A NULL column
  // reads as empty text; IsNull tells the two apart.
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column))
              : std::string();
}

bool SqliteStatement::IsNull(int column) const {
  return !statement || sqlite3_column_type(statement, column) == SQLITE_NULL;
}

} // namespace platform::playfab
