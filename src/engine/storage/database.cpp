/*
 * Wraps a SQLite connection and its statements in owning handles and turns failing result codes
 * into DatabaseError. A database is opened from a file or built in memory from bytes, worked on
 * through statements from Prepare, and can be written out as bytes again.
 */
#include "engine/storage/database.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <utility>

namespace engine {
namespace {

void Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The plain error is what a table of the wrong shape gives.
  const bool damaged =
      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errstr(result), damaged);
}

int Bind(sqlite3_stmt* statement, int index, const Prefs::Value& value) {
  if (const auto* integer = std::get_if<int>(&value)) {
    return sqlite3_bind_int(statement, index, *integer);
  }
  if (const auto* real = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, *real);
  }
  const auto& text = std::get<std::string>(value);
  // SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive the call.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

}  // namespace

Database::Statement::Statement(sqlite3_stmt* handle) : m_handle(handle, sqlite3_finalize) {}

// SQLite numbers parameters from 1, hence the increment before use. Rows that the statement yields
// are stepped over and dropped.
void Database::Statement::Run(std::initializer_list<Prefs::Value> parameters) {
  int index = 0;
  for (const auto& parameter : parameters) Check(Bind(m_handle.get(), ++index, parameter));
  while (NextRow()) {
  }
  // Without the reset SQLite would refuse to bind new values when the same statement is run again.
  Check(sqlite3_reset(m_handle.get()));
}

bool Database::Statement::NextRow() {
  const int result = sqlite3_step(m_handle.get());
  Check(result);
  return result == SQLITE_ROW;
}

// Valid only after NextRow has returned true; columns count from 0. An integer such as 3000000000
// does not fit an int and gives nothing.
std::optional<Prefs::Value> Database::Statement::Column(int index) const {
  sqlite3_stmt* row = m_handle.get();
  const int type = sqlite3_column_type(row, index);
  if (type == SQLITE_INTEGER) {
    const int64_t integer = sqlite3_column_int64(row, index);
    if (std::in_range<int>(integer)) return static_cast<int>(integer);
  } else if (type == SQLITE_FLOAT) {
    const double real = sqlite3_column_double(row, index);
    if (std::abs(real) <= FLT_MAX) return static_cast<float>(real);
  } else if (type == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    // The length is asked for after the text, so that it counts the bytes of that UTF-8 form.
    // Passing it keeps any zero bytes inside the string.
    return std::string(text, sqlite3_column_bytes(row, index));
  }
  return std::nullopt;
}

Database Database::OpenFile(const std::string& path) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(path.c_str(), &handle);
  Database database;
  // Taken over before the check, because SQLite can hand out a connection that needs closing even
  // when opening fails. sqlite3_close_v2 puts off the real closing until the last statement is
  // finalized.
  database.m_handle.reset(handle, sqlite3_close_v2);
  Check(result);
  return database;
}

Database Database::FromBytes(std::string_view bytes) {
  Database database = OpenFile(":memory:");
  if (bytes.empty()) return database;
  // The copy must come from SQLite's own allocator, since the flags below let SQLite resize it and
  // free it on closing.
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (!copy) throw std::bad_alloc();
  bytes.copy(reinterpret_cast<char*>(copy), bytes.size());
  Check(sqlite3_deserialize(database.m_handle.get(), "main", copy, bytes.size(), bytes.size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE));
  return database;
}

std::string Database::ToBytes() const {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(m_handle.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw std::bad_alloc();
  return {reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)};
}

Database::Statement Database::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  // Compiles only the first statement in the text.
  Check(sqlite3_prepare_v2(m_handle.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

}  // namespace engine
