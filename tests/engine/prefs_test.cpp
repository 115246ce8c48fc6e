/*
 * Checks Prefs against a real SQLite file in a temporary folder. Values go in through Prefs and
 * are read back after a reopen, or straight from the table with separate SQL, so both the
 * interface and the stored rows are pinned. A forked child killed while saving stands for a crash,
 * and a lowered file size limit for a full disk. Prefs is one state for the whole process, so a
 * run must end before the next one opens a folder.
 */
#include "engine/storage/prefs.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::ThrowsMessage;

// Runs SQL as an outside tool would, and gives each row as its columns joined by "|".
std::vector<std::string> Query(const fs::path& file, const char* sql) {
  std::vector<std::string> rows;
  // sqlite3_exec takes a plain function pointer, so the lambda captures nothing and gets the row
  // list through its first argument.
  const auto addRow = [](void* target, int count, char** columns, char**) {
    auto& row = static_cast<std::vector<std::string>*>(target)->emplace_back(columns[0]);
    for (int i = 1; i < count; ++i) row.append("|").append(columns[i]);
    return 0;
  };
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, sql, addRow, &rows, nullptr), SQLITE_OK) << sql;
  sqlite3_close(database);
  return rows;
}

std::vector<std::string> Rows(const fs::path& folder) {
  return Query(folder / "prefs.db", "SELECT key, typeof(value), value FROM prefs ORDER BY key");
}

// No file can grow past a few bytes while it lives.
class FullDisk {
 public:
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves the
  // write to fail with an error that the code under test can handle.
  FullDisk() : m_handler(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Only the soft limit drops, because a process without privileges can't raise a lowered hard
    // limit again.
    const rlimit tiny{100, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    signal(SIGXFSZ, m_handler);
  }

 private:
  sighandler_t m_handler;
  rlimit m_before{};
};

class PrefsTest : public testing::Test {
 protected:
  PrefsTest() {
    SetLogEcho(false);
    EndRun();
  }
  // Runs before the members are destroyed, so the run ends while its folder still exists.
  ~PrefsTest() override { EndRun(); }

  void Reopen() {
    EndRun();
    Prefs::Open(m_folder.Path());
  }

  // Starts a process that saves rising numbers, kills it, and returns the last it had completed.
  int KillWhileSaving(std::chrono::microseconds delay) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) SaveForEver(ends[1]);
    // If the parent kept its write end, the last read loop would never see the end of the pipe and
    // would hang after the child's death.
    close(ends[1]);
    int completed = 0;
    // Blocks until the first save is reported, so the delay counts from a point where the file
    // holds at least one.
    EXPECT_GT(read(ends[0], &completed, sizeof completed), 0);
    usleep(delay.count());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Drains the reports left in the pipe. The read that finds the end writes nothing, so the last
    // number stays.
    while (read(ends[0], &completed, sizeof completed) > 0) {
    }
    close(ends[0]);
    return completed;
  }
  // The letter follows the number, so 27 gives 30,000 times 'b', and a bulk from a neighbouring
  // save shows up as wrong.
  static std::string BulkOf(int number) { return std::string(30'000, 'a' + number % 26); }

  TempFolder m_folder;
  const fs::path m_file = m_folder.Path() / "prefs.db";

 private:
  [[noreturn]] void SaveForEver(int report) noexcept {
    Prefs::Open(m_folder.Path());
    for (int number = Prefs::GetInt("number") + 1;; ++number) {
      Prefs::SetInt("number", number);
      Prefs::SetString("bulk", BulkOf(number));
      if (!Prefs::Save() || write(report, &number, sizeof number) < 0) _exit(1);
    }
  }
};

TEST_F(PrefsTest, KeepsValuesAndTheirTypesInOneTable) {
  Reopen();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("real", 3);
  Prefs::SetString("text'; --", "12");
  Prefs::SetString("empty", "");
  Prefs::SetInt("gone", 1);
  Prefs::Save();
  Prefs::DeleteKey("gone");
  Reopen();

  EXPECT_THAT(Rows(m_folder.Path()),
              ElementsAre("empty|text|", "int|integer|-7", "real|real|3.0", "text'; --|text|12"));
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("real"), 3);
  EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
  EXPECT_EQ(Prefs::GetInt("real", 99), 99);
  EXPECT_EQ(Prefs::GetInt("text'; --", 99), 99);

  Prefs::DeleteAll();
  Reopen();
  EXPECT_THAT(Prefs::Keys(), IsEmpty());
}

TEST_F(PrefsTest, ReadsAHandMadeFileAndWritesOnlyTheChangedKeys) {
  // Only the first two rows can be taken over: 1e300 is beyond a float, 9999999999 is beyond 32
  // bits, and the others have no usable type or key.
  Query(m_file,
        "PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
        "INSERT INTO prefs VALUES('a', 1), ('b', 2), ('huge', 1e300), ('long', 9999999999),"
        "('null', NULL), ('blob', x'00'), (NULL, 1)");
  Reopen();
  EXPECT_THAT(Prefs::Keys(), ElementsAre("a", "b"));

  // Changed behind the open Prefs. Writing all keys instead of just "a" would put the old 2 back.
  Query(m_file, "UPDATE prefs SET value = 20 WHERE key = 'b'");
  Prefs::SetInt("a", 10);
  Reopen();
  EXPECT_EQ(Prefs::GetInt("a"), 10);
  EXPECT_EQ(Prefs::GetInt("b"), 20);
}

TEST_F(PrefsTest, MovesEachDamagedFileAsideAndStartsEmpty) {
  Reopen();
  Prefs::SetString("bulk", BulkOf(0));
  EndRun();
  const std::string sound = *ReadFile(m_file);
  Query(m_folder.Path() / "other.db", "CREATE TABLE prefs(colour)");
  // The map iterates in name order, which matches the order in which the numbered names are handed
  // out.
  const std::map<std::string, std::string> damagedByAsideName = {
      {"prefs.db.damaged", "not a database, but long enough to be taken for one"},
      {"prefs.db.damaged-2", sound.substr(0, sound.size() / 2)},
      {"prefs.db.damaged-3", std::string(sound).replace(4096, 4096, 4096, '\x55')},
      {"prefs.db.damaged-4", *ReadFile(m_folder.Path() / "other.db")}};

  for (const auto& [name, bytes] : damagedByAsideName) {
    WriteFile(m_file, bytes);
    Reopen();
    EXPECT_THAT(Prefs::Keys(), IsEmpty()) << name;
    Prefs::SetInt("fresh", 1);
    EndRun();
    EXPECT_THAT(Rows(m_folder.Path()), ElementsAre("fresh|integer|1")) << name;
  }
  for (const auto& [name, bytes] : damagedByAsideName) {
    EXPECT_TRUE(ReadFile(m_folder.Path() / name) == bytes) << name;
  }
}

TEST_F(PrefsTest, AFileLostUnderTheRunningGameIsWrittenAnewInFull) {
  Reopen();
  Prefs::SetInt("old", 1);
  Prefs::Save();
  fs::remove(m_file);
  // Only this key is new since the last save, yet "old" must be written again too, as its row went
  // with the file.
  Prefs::SetInt("new", 2);
  Prefs::Save();
  WriteFile(m_file, std::string(5000, 'x'));
  Prefs::SetInt("newer", 3);
  Reopen();
  EXPECT_THAT(Prefs::Keys(), ElementsAre("new", "newer", "old"));
}

TEST_F(PrefsTest, RefusesAFolderThatIsInUseOrUnusableAndNamesIt) {
  Reopen();
  EXPECT_THAT([&] { Prefs::Open(m_folder.Path()); },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  const fs::path belowAFile = m_file / "data";
  EXPECT_THAT([&] { Prefs::Open(belowAFile); },
              ThrowsMessage<std::runtime_error>(HasSubstr(belowAFile.string())));
}

TEST_F(PrefsTest, AfterAKillHoldsTheLastCompletedSave) {
  for (int round = 0; round < 20; ++round) {
    const int completed = KillWhileSaving(std::chrono::microseconds(round * 317));
    Reopen();
    const int number = Prefs::GetInt("number");
    // The kill may fall between a save and its report.
    EXPECT_THAT(number, testing::AnyOf(completed, completed + 1));
    EXPECT_TRUE(Prefs::GetString("bulk") == BulkOf(number));
    EndRun();
  }
}

TEST_F(PrefsTest, AfterAKillTheOneFileCanBeCopiedReplacedOrDeleted) {
  const int completed = KillWhileSaving(std::chrono::microseconds(900));
  const TempFolder elsewhere;
  // Copies the one file alone, so the result must not depend on anything a killed run left beside
  // it.
  fs::copy(m_file, elsewhere.Path());
  Prefs::Open(elsewhere.Path());
  EXPECT_GE(Prefs::GetInt("number"), completed);
  Prefs::DeleteAll();
  Prefs::SetInt("foreign", 1);
  EndRun();

  fs::copy(elsewhere.Path() / "prefs.db", m_file, fs::copy_options::overwrite_existing);
  Reopen();
  EXPECT_THAT(Prefs::Keys(), ElementsAre("foreign"));
  EndRun();

  KillWhileSaving(std::chrono::microseconds(900));
  fs::remove(m_file);
  Reopen();
  EXPECT_THAT(Prefs::Keys(), IsEmpty());
}

using PrefsInEngineTest = EngineTest;

TEST_F(PrefsInEngineTest, SavesOnGoingToTheBackgroundAndOnQuit) {
  Prefs::SetInt("a", 1);
  Wait(2);
  EXPECT_THAT(Rows(m_folder.Path()), IsEmpty());
  App::SetPaused(true);
  EXPECT_THAT(Rows(m_folder.Path()), ElementsAre("a|integer|1"));

  Prefs::SetInt("a", 2);
  Restart();
  EXPECT_EQ(Prefs::GetInt("a"), 2);
}

TEST_F(PrefsInEngineTest, AFailedSaveIsLoggedKeepsTheEarlierDataAndIsTriedAgain) {
  Prefs::SetInt("a", 1);
  Prefs::Save();
  Prefs::SetInt("a", 2);
  // The comma keeps the temporary FullDisk alive until Save has returned. The limit is gone by the
  // next statement, so the later reads and the retry run normally.
  const bool saved = (FullDisk(), Prefs::Save());
  EXPECT_FALSE(saved);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.db")));
  EXPECT_THAT(Rows(m_folder.Path()), ElementsAre("a|integer|1"));

  Wait(6);
  EXPECT_THAT(Rows(m_folder.Path()), ElementsAre("a|integer|2"));
}

}  // namespace
}  // namespace engine
