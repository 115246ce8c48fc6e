/*
 * Runs the game in a child process, kills it at a random moment, then starts the game inside the
 * test on the same data folder and checks what survived. DriveProcess owns the child and two
 * pipes: commands go in a line at a time and answers come back as JSON in the same order. The test
 * keeps the last save it read over the pipe as a lower bound and compares it with the store after
 * the relaunch. The child must be dead before that relaunch, which the end of the inner scope sees
 * to.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "game/game_mgr.h"
#include "support/table_journey.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSave[] = "GameMgr_Save";
constexpr char kStart[] = "2026-03-07T10:00:00";

// The driver as a separate program, fed one command a line through a pipe and killed without
// warning.
class DriveProcess {
 public:
  explicit DriveProcess(const fs::path& dataFolder) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child needs only the duplicates made above. If it kept its copy of the command pipe's
    // write end, it would never see end of input.
    for (const int end : {input[0], input[1], output[0], output[1]}) {
      posix_spawn_file_actions_addclose(&actions, end);
    }
    const std::string program = (ProgramsFolder() / "spider-drive").string();
    const std::string folder = dataFolder.string();
    // These pointers reach into program and folder, so both strings must outlive the spawn.
    std::vector<const char*> arguments{program.c_str(), "--data-dir", folder.c_str(),
                                       "--now",         kStart,       nullptr};
    const int failed = posix_spawn(&m_pid, program.c_str(), &actions, nullptr,
                                   const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends. With output[1] still open here, Read would block for ever
    // after the child's death instead of meeting end of file.
    close(input[0]);
    close(output[1]);
    m_commands = fdopen(input[1], "w");
    m_answers = fdopen(output[0], "r");
    if (failed != 0) throw std::runtime_error("cannot start " + program);
  }
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;
  ~DriveProcess() {
    // Killing comes first: closing the command pipe earlier would show the child end of input
    // while it still runs.
    Kill();
    fclose(m_commands);
    fclose(m_answers);
  }

  void Write(const std::string& command) {
    fmt::print(m_commands, "{}\n", command);
    // Without the flush the command could stay in the stdio buffer while Read waits for its
    // answer.
    fflush(m_commands);
  }
  // The answer to the oldest command not yet answered.
  nlohmann::json Read() {
    std::string line;
    for (int c; (c = fgetc(m_answers)) != EOF && c != '\n';) line += static_cast<char>(c);
    // An empty or broken line, as after the child's death, gives a discarded value rather than an
    // exception.
    return nlohmann::json::parse(line, nullptr, false);
  }
  nlohmann::json Ask(const std::string& command) {
    Write(command);
    return Read();
  }

  void Kill() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    // Waiting reaps the child and ensures it has ended before the caller goes on; the zeroed pid
    // makes a second call do nothing.
    waitpid(m_pid, nullptr, 0);
    m_pid = 0;
  }

 private:
  static fs::path ProgramsFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

  pid_t m_pid = 0;
  FILE* m_commands = nullptr;
  FILE* m_answers = nullptr;
};

std::string TextIn(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

int MovesIn(const std::string& save) {
  const auto record = nlohmann::json::parse(save, nullptr, false);
  // -1 ranks below a save with zero moves, so a lost or unreadable store fails the comparison in
  // the test.
  return record.is_object() ? record.value("m_moves", -1) : -1;
}

// A card, which moves if it can, or now and then the stock.
std::string RandomTap(std::mt19937& random) {
  constexpr int kCards = 104;
  constexpr int kStockPiles = 5;
  // Picks run from 0 to 108: 57 taps C_57, while 106 taps goHandPile2.
  const int pick = std::uniform_int_distribution<int>(0, kCards + kStockPiles - 1)(random);
  return pick < kCards ? fmt::format("tap C_{}", pick)
                       : fmt::format("tap goHandPile{}", pick - kCards);
}

class KillJourney : public TableJourney {};

// Killed at random moments of play, the game comes back with its store whole, holding at least
// what was saved before the kill, and goes on.
TEST_F(KillJourney, AKillDuringPlayLosesAtMostTheUnsavedMoves) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kKills = 3;
#else
  constexpr int kKills = 12;
#endif
  std::mt19937 random(20260307);
  std::uniform_int_distribution<int> commandsBeforeKill(0, 30);
  std::uniform_int_distribution<int> microsecondsBeforeKill(0, 20'000);
  int resumed = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(round);
    std::string saved;
    {
      DriveProcess game(DataFolder());
      ASSERT_EQ(game.Ask("wait 3").value("ok", false), true) << "the game did not start";
      const int commands = commandsBeforeKill(random);
      for (int i = 0; i < commands; ++i) {
        // Commands 4, 9, 14 and so on wait, then read the save. With 12 commands it is read twice;
        // with fewer than five, saved stays empty.
        game.Ask(i % 5 == 4 ? "wait 1.5" : RandomTap(random));
        // A second passes between a move and its save.
        if (i % 5 == 4) saved = TextIn(game.Ask(fmt::format("pref {}", kSave))["value"]);
      }
      // Written without reading the answers, so the kill can land while either command is still
      // being carried out.
      game.Write("wait 1.5");
      game.Write(RandomTap(random));
      std::this_thread::sleep_for(std::chrono::microseconds(microsecondsBeforeKill(random)));
    }

    for (const auto& entry : fs::directory_iterator(DataFolder())) {
      EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
          << entry.path();
    }
    LaunchToTable();
    const std::string stored = Pref<std::string>(kSave).value_or("");
    if (!saved.empty()) {
      // At least, not equal: later moves may have reached the store after the last read.
      EXPECT_GE(MovesIn(stored), MovesIn(saved)) << "a save made before the kill is lost";
      EXPECT_TRUE(GameMgr::S()->isResumedRound());
    }
    if (GameMgr::S()->isResumedRound()) ++resumed;
    for (const engine::LogMessage& logged : driver().TakeErrors()) {
      EXPECT_NE(logged.type, engine::LogType::Exception) << logged.text << '\n' << logged.trace;
    }
    Quit();
    if (HasFailure()) return;
  }
  EXPECT_GT(resumed, 0) << "no kill came after a move was saved";
}

}  // namespace
