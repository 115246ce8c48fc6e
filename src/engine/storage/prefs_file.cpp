/*
 * Loads and saves the preferences as a SQLite file in a folder that it locks. The constructor
 * creates the folder and takes the lock. Load checks and reads the file, moves a damaged one aside
 * and removes stray side files. Save does not let SQLite edit the file: it reads the bytes,
 * applies the changed keys to a database in memory and writes the resulting bytes back.
 */
#include "engine/storage/prefs_file.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cstring>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// `value` has no declared type, so SQLite keeps an integer, a real or a text as it was bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

[[noreturn]] void Fail(const char* what, const fs::path& path, std::string_view reason) {
  throw std::runtime_error(fmt::format("{} {}: {}", what, path.string(), reason));
}

const fs::path& Created(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("Cannot create the data folder", folder, error.message());
  return folder;
}

std::string WithChanges(std::string_view bytes, const PrefsFile::Values& values,
                        const PrefsFile::Keys& changed) {
  const Database database = Database::FromBytes(bytes);
  database.Run("BEGIN");
  database.Run(kCreateTable);
  // Prepared after the table is created, since SQLite rejects a statement on a table that does not
  // exist.
  auto remove = database.Prepare("DELETE FROM prefs WHERE key = ?");
  auto insert = database.Prepare("INSERT INTO prefs(key, value) VALUES(?, ?)");
  for (const std::string& key : changed) {
    // Deleting first covers all cases. If `a` and `b` have changed and only `a` is in `values`,
    // `a` gets its new row and `b` is gone. Other rows stay untouched.
    remove.Run({key});
    if (const auto found = values.find(key); found != values.end())
      insert.Run({key, found->second});
  }
  database.Run("COMMIT");
  return database.ToBytes();
}

std::string WithEverything(const PrefsFile::Values& values) {
  PrefsFile::Keys keys;
  for (const auto& [key, value] : values) keys.insert(key);
  return WithChanges({}, values, keys);
}

}  // namespace

// The path is made absolute so that a later change of working directory does not move the file.
PrefsFile::PrefsFile(const fs::path& folder)
    : m_path(fs::absolute(folder / "prefs.db")), m_folderLock(Created(folder), O_RDONLY) {
  // A folder without write permission can still be opened for reading, so the permission is tested
  // separately.
  if (!m_folderLock || access(folder.c_str(), W_OK | X_OK) != 0) {
    Fail("Cannot write to the data folder", folder, std::strerror(errno));
  }
  // The system drops the lock with the process, however that ends.
  if (flock(m_folderLock.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // Only a lock held elsewhere stops the game; where locking fails for another reason, it goes
    // on without one.
    Fail("Cannot use the data folder", folder, "another copy of the game is already running on it");
  }
}

PrefsFile::Values PrefsFile::Load() {
  Values values;
  try {
    if (fs::exists(m_path)) values = ReadValues();
  } catch (const DatabaseError& error) {
    // An error such as a locked file says nothing against the content, so the file stays in place
    // and loading stops.
    if (!error.damaged()) Fail("Cannot read", m_path, error.what());
    MoveAside(error.what());
  }
  // SQLite has used the side files that belong to this database. Any that are left do not.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    unlink((m_path.string() + suffix).c_str());
  }
  // Writes even when there is nothing to store, so a file that cannot be saved shows up on
  // loading.
  if (values.empty()) Save({}, {});
  return values;
}

PrefsFile::Values PrefsFile::ReadValues() const {
  const Database database = Database::OpenFile(m_path);
  // A tool that edited the file may have left it in a mode that keeps a log beside it.
  database.Run("PRAGMA journal_mode = DELETE");
  auto check = database.Prepare("PRAGMA integrity_check");
  // An intact database gives exactly one row, "ok". Anything else, or a second row, counts as
  // damage.
  if (!check.NextRow() || check.Column(0) != Prefs::Value("ok") || check.NextRow()) {
    throw DatabaseError("it fails the integrity check", true);
  }

  Values values;
  // No rows here means that there is no such table, which counts as having no preferences.
  if (!database.Prepare("PRAGMA table_info(prefs)").NextRow()) return values;
  auto rows = database.Prepare("SELECT key, value FROM prefs WHERE typeof(key) = 'text'");
  while (rows.NextRow()) {
    // The query lets through only text keys, so column 0 always holds a string. Rows whose value
    // cannot be held are skipped but remain in the file until their key changes.
    if (auto value = rows.Column(1)) values[std::get<std::string>(*rows.Column(0))] = *value;
  }
  return values;
}

void PrefsFile::Save(const Values& values, const Keys& changed) {
  if (!WriteFile(m_path, ChangedBytes(values, changed))) {
    Fail("Cannot save", m_path, std::strerror(errno));
  }
}

// A file that has been lost or damaged under the running game is made anew from memory.
std::string PrefsFile::ChangedBytes(const Values& values, const Keys& changed) const {
  const std::string bytes = ReadFile(m_path).value_or("");
  if (bytes.empty()) return WithEverything(values);
  try {
    return WithChanges(bytes, values, changed);
  } catch (const DatabaseError& error) {
    if (error.damaged()) MoveAside(error.what());
    // Builds from all values in memory, so deleted keys are simply absent and `changed` is not
    // needed.
    return WithEverything(values);
  }
}

void PrefsFile::MoveAside(const std::string& reason) const {
  fs::path aside = m_path.string() + ".damaged";
  // Takes the first free name: "prefs.db.damaged", then "prefs.db.damaged-2", "-3" and so on, so
  // earlier damaged files are kept.
  for (int number = 2; fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", m_path.string(), number);
  }
  std::error_code error;
  fs::rename(m_path, aside, error);
  // Throwing here keeps the caller from writing a new file over the damaged one.
  if (error) Fail("Cannot move aside the damaged file", m_path, error.message());
  LogWarning(fmt::format("{} is damaged ({}) and was moved to {}", m_path.string(), reason,
                         aside.filename().string()));
}

}  // namespace engine
