/*
 * Runs the built programs through a shell and checks their exit codes and the lines they print.
 * Drive puts together a command line for the driver program, RunShell runs a command to its end
 * and returns an Outcome, and the tests compare that with the messages a player should see. The
 * fixture gives a test its own temporary folder and the name of a data folder inside it. It does
 * not create the data folder, so a test that needs it beforehand makes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>

#include "engine/core/file_descriptor.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "support/temp_folder.h"

// The programs as a player starts them, given what a player can get wrong.
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr, testing::StartsWith;

// Resolves the link to the running test binary, which Linux keeps in /proc, so the programs must
// lie in the same folder as the tests. The static keeps the answer after the first call.
const fs::path& ProgramsFolder() {
  static const fs::path kFolder = fs::read_symlink("/proc/self/exe").parent_path();
  return kFolder;
}

struct Outcome {
  int exitCode = -1;  // -1: it did not exit by itself, such as after a crash.
  std::vector<std::string> lines;
};

// Runs a shell command with `input`, and collects what it writes to either stream.
Outcome RunShell(const std::string& command, std::string_view input = "") {
  // Lives until the return, so the input file is still there while the command reads it.
  const TempFolder scratch;
  const fs::path inputFile = scratch.Path() / "input";
  engine::WriteFile(inputFile, input);
  // popen gives a pipe in one direction, so the input comes from a file, and 2>&1 sends errors
  // down the same pipe as the output.
  FILE* pipe = popen(fmt::format("{} <{} 2>&1", command, inputFile.string()).c_str(), "r");
  if (!pipe) return {};
  std::string output;
  char buffer[4096];
  while (const size_t count = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
  const int status = pclose(pipe);
  Outcome outcome{.lines = engine::Split(output, '\n')};
  // Output that ends in a newline leaves an empty piece after the split: "a\n" should count as one
  // line, not two. One piece at most is dropped, so a blank line at the end still shows.
  if (!outcome.lines.empty() && outcome.lines.back().empty()) outcome.lines.pop_back();
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

std::string Drive(const std::string& arguments) {
  return (ProgramsFolder() / "spider-drive").string() + " " + arguments;
}

class CommandLineTest : public testing::Test {
 protected:
  TempFolder m_folder;
  // Reads m_folder in its initialiser, so it must stay declared after it.
  const std::string m_data = (m_folder.Path() / "data").string();
};

TEST_F(CommandLineTest, EachMistakeGetsOneMessageThatNamesIt) {
  // A plain file in place of a folder: creating "file/data" below it fails with "Not a directory".
  const fs::path file = m_folder.Path() / "file";
  engine::WriteFile(file, "x");
  const std::string game = (ProgramsFolder() / "spider").string();
  const std::map<std::string, std::string> messageByCommand = {
      {Drive("--data-dir " + m_data + " --bogus"),
       "The following argument was not expected: --bogus"},
      {Drive("--bogus"), "The following argument was not expected: --bogus"},
      {Drive(""), "spider-drive: --data-dir is required"},
      {Drive("--data-dir " + file.string() + "/data"),
       "spider-drive: Cannot create the data folder " + file.string() + "/data: Not a directory"},
      {Drive("--data-dir " + m_data + " --screen 1080"),
       "spider-drive: --screen must be WIDTHxHEIGHT with sides from 100 to 8192, not \"1080\""},
      {Drive("--data-dir " + m_data + " --now 2026-02-30T10:00:00"),
       "spider-drive: --now must be a time from 1970 to 2200 such as 2026-03-07T10:00:00, not "
       "\"2026-02-30T10:00:00\""},
      {game + " --colour", "The following argument was not expected: --colour"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + game + " --data-dir " + m_data,
       "spider: There is no display to open a window on; check DISPLAY"},
  };
  for (const auto& [command, message] : messageByCommand) {
    const Outcome outcome = RunShell(command);
    // Above 0 rules out both success and the -1 of a program that did not exit by itself.
    EXPECT_GT(outcome.exitCode, 0) << command;
    ASSERT_FALSE(outcome.lines.empty()) << command;
    EXPECT_THAT(outcome.lines[0], StartsWith(message)) << command;
    // The second, if any, is a hint.
    EXPECT_LE(outcome.lines.size(), 2u) << command;
  }
}

TEST_F(CommandLineTest, MissingAssetsAreNamed) {
  // Copies the program without its assets, so the message must name the place beside the copy, not
  // beside the original.
  fs::copy_file(ProgramsFolder() / "spider-drive", m_folder.Path() / "spider-drive");
  const Outcome outcome =
      RunShell(fmt::format("{}/spider-drive --data-dir {}", m_folder.Path().string(), m_data));
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_THAT(outcome.lines, testing::ElementsAre("spider-drive: The game's assets are missing: " +
                                                  m_folder.Path().string() + "/assets/art"));
}

TEST_F(CommandLineTest, ASecondCopyOnTheSameFolderIsRefused) {
  fs::create_directories(m_data);
  // The lock lasts as long as this descriptor is open, so it must outlive the run below. LOCK_NB
  // makes a lock held elsewhere fail the test at once rather than block it.
  const engine::FileDescriptor folder(m_data, O_RDONLY);
  ASSERT_EQ(flock(folder.number(), LOCK_EX | LOCK_NB), 0);
  const Outcome outcome = RunShell(Drive("--data-dir " + m_data));
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_THAT(outcome.lines,
              testing::ElementsAre(HasSubstr("another copy of the game is already running on it")));
}

TEST_F(CommandLineTest, ADamagedStoreIsMovedAsideAndTheGameStarts) {
  engine::WriteFile(fs::path(m_data) / "prefs.db", std::string(5000, 'x'));
  const Outcome outcome = RunShell(Drive("--data-dir " + m_data), "pref anything\n");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_THAT(outcome.lines, testing::Contains(R"({"ok":true,"value":null})"));
  EXPECT_THAT(outcome.lines, testing::Contains(HasSubstr("was moved to prefs.db.damaged")));
  // The old bytes must survive under the new name, not just be replaced by an empty store.
  EXPECT_EQ(engine::ReadFile(fs::path(m_data) / "prefs.db.damaged"), std::string(5000, 'x'));
}

// Xvfb, xvfb-run and xdotool come with the project's packages.
TEST_F(CommandLineTest, TheGameInAWindowQuitsInOrderOnSigterm) {
  // The outer command puts this script in single quotes, so it must not contain one itself. "$0"
  // and "$1" are the program and the data folder, passed after the script. xdotool waits for the
  // window, so the signal comes when the game is up, and the final wait makes the game's exit code
  // the script's. A game that the signal simply killed would give 128 + 15 = 143, not 0.
  const std::string script =
      R"("$0" --data-dir "$1" & game=$!;)"
      R"( timeout 60 xdotool search --sync --onlyvisible --name "Spider Solitaire" >/dev/null;)"
      R"( kill -TERM $game; wait $game)";
  const Outcome outcome =
      RunShell(fmt::format("xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '{}' {} {}", script,
                           (ProgramsFolder() / "spider").string(), m_data));
  EXPECT_EQ(outcome.exitCode, 0) << engine::Join(outcome.lines, "\n");
  for (const std::string& line : outcome.lines) {
    EXPECT_THAT(line, testing::Not(testing::AnyOf(StartsWith("error"), StartsWith("exception"))));
  }
  EXPECT_TRUE(fs::exists(fs::path(m_data) / "prefs.db"));
}

}  // namespace
