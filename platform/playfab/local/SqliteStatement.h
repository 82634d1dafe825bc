#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::playfab {

// One prepared statement. Values are only ever bound, never pasted into the SQL text.
// Bind indexes start at 1. A statement that failed to prepare reports Ok() false and steps
// nothing; the failure is logged once. Every failure also sets `fault`, the connection's flag,
// so that the request around it fails even where a caller does not look at the result.
class SqliteStatement {
public:
  SqliteStatement(sqlite3* db, std::string_view sql, bool* fault = nullptr);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool Ok() const { return statement != nullptr; }

  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
  SqliteStatement& Bind(int index, std::string_view value);
  SqliteStatement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
  SqliteStatement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
  SqliteStatement& BindNull(int index);

  // True while a row is available; false at the end or on failure (logged; Failed() then holds).
  bool Step();
  // Runs to completion; false on failure.
  bool Run();
  bool Failed() const { return failed; }

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

private:
  sqlite3* db = nullptr;
  void MarkFailed();

  sqlite3_stmt* statement = nullptr;
  bool* fault = nullptr;
  bool failed = false;
};

} // namespace platform::playfab
