#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool damaged) : runtime_error(what), m_damaged(damaged) {}

  // The fault lies in the content, rather than in the disk, the rights or a lock.
  bool damaged() const { return m_damaged; }

 private:
  bool m_damaged;
};

// As much of SQLite as the preferences need. Every failure throws DatabaseError.
class Database {
 public:
  class Statement {
   public:
    // Runs it to its end with these parameters.
    void Run(std::initializer_list<Prefs::Value> parameters = {});
    // False after the last row.
    bool NextRow();
    // Nothing for what no preference can hold: a null, a blob, a number out of range.
    std::optional<Prefs::Value> Column(int index) const;

   private:
    friend class Database;
    explicit Statement(sqlite3_stmt* handle);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
  };

  static Database OpenFile(const std::string& path);
  // In memory, from the bytes of a database file; no bytes make an empty database.
  static Database FromBytes(std::string_view bytes);
  std::string ToBytes() const;

  Statement Prepare(const char* sql) const;
  void Run(const char* sql) const { Prepare(sql).Run(); }

 private:
  Database() = default;

  std::shared_ptr<sqlite3> m_handle;
};

}  // namespace engine
