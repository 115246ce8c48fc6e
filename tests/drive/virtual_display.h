/*
 * Starts programs on a private X server and reads back the pixels they draw. VirtualDisplay
 * launches Xvfb through Spawn, holds it in a Process, and offers the display's name for a
 * program's DISPLAY variable and the file that holds the screen. ScreenDump decodes that file,
 * whole into Pixels or one pixel at a time. A VirtualDisplay has to outlive the programs that draw
 * on it, since its server ends with it.
 */
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/files.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

// The programs run as a player runs them: the game in a window on an X server of its own, whose
// screen can be read back.
namespace xvfb {

namespace fs = std::filesystem;

inline const fs::path& ProgramsFolder() {
  static const fs::path kFolder = fs::read_symlink("/proc/self/exe").parent_path();
  return kFolder;
}

// Runs a program with the arguments and extra environment given, its output into `log`.
inline pid_t Spawn(const std::vector<std::string>& command,
                   const std::vector<std::string>& environment, const fs::path& log,
                   const std::vector<int>& closeInChild = {}) {
  // The extra variables go in front of the inherited ones, because glibc's getenv returns the
  // first match; that way they override.
  std::vector<std::string> variables = environment;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  // The pointers lead into the strings themselves, so the vectors must not change or go before the
  // spawn. The null ends the list, as exec requires.
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<std::string> arguments = command;
  std::vector<char*> argv = pointers(arguments);
  std::vector<char*> envp = pointers(variables);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  // The actions run in order: this copies the standard output just opened on the log, so it must
  // come after that.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  for (const int descriptor : closeInChild) posix_spawn_file_actions_addclose(&actions, descriptor);
  pid_t pid = -1;
  // Returns the error number instead of setting errno, and looks for the program on the PATH.
  const int failure = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure) throw std::runtime_error("cannot start " + command[0]);
  return pid;
}

// A child process that is killed, if it still runs, when this goes.
class Process {
 public:
  explicit Process(pid_t pid) : m_pid(pid) {}
  // Two copies would both kill and wait for the same process.
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    if (m_running) {
      kill(m_pid, SIGKILL);
      // Collects the killed child, which would otherwise stay behind as a zombie.
      waitpid(m_pid, nullptr, 0);
    }
  }

  pid_t Id() const { return m_pid; }
  void Signal(int signal) const { kill(m_pid, signal); }

  // The exit code, or nothing when it has not ended by itself within the limit.
  std::optional<int> WaitForExit(std::chrono::steady_clock::duration limit) {
    // Looks every 50 ms until the limit. A limit of zero returns nothing without looking once.
    for (const auto end = std::chrono::steady_clock::now() + limit;
         std::chrono::steady_clock::now() < end;) {
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        // Once collected, the id may be given to another process, so the destructor must no longer
        // kill it.
        m_running = false;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        // Ended by a signal: the caller gets nothing, just as when time runs out.
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
  }

 private:
  pid_t m_pid;
  bool m_running = true;
};

// An X server of its own on the first free display, whose screen can be read from a file.
class VirtualDisplay {
 public:
  // Xvfb itself gives the file this name in the folder passed as -fbdir.
  explicit VirtualDisplay(const fs::path& folder) : m_screenFile(folder / "Xvfb_screen0") {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    // With -displayfd the server picks a free display and writes its number to the pipe. The child
    // closes the reading end, which is for this side alone.
    m_server.emplace(Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                            "1280x1024x24", "-fbdir", folder.string(), "-nolisten", "tcp"},
                           {}, folder / "xvfb.log", {ends[0]}));
    // Must come before the read: while this side holds the writing end, a server that dies would
    // not show as end of file, and the read would sit out its timeout.
    close(ends[1]);
    m_name = ":" + ReadLine(ends[0]);
    close(ends[0]);
    // A lone colon means that no number came. On this throw the Process member is still destroyed,
    // which kills a server that hangs.
    if (m_name == ":") throw std::runtime_error("Xvfb did not start: " + ReadLog(folder));
  }
  ~VirtualDisplay() {
    if (m_server) m_server->Signal(SIGTERM);
  }

  const std::string& Name() const { return m_name; }
  const fs::path& ScreenFile() const { return m_screenFile; }

 private:
  static std::string ReadLine(int descriptor) {
    std::string line;
    pollfd waiting{.fd = descriptor, .events = POLLIN};
    char letter = 0;
    // Waits up to 10 s for each letter, and stops at a newline, the end of the pipe or an error,
    // keeping what came before.
    while (poll(&waiting, 1, 10'000) > 0 && read(descriptor, &letter, 1) == 1 && letter != '\n') {
      line += letter;
    }
    return line;
  }
  static std::string ReadLog(const fs::path& folder) {
    return engine::ReadFile(folder / "xvfb.log").value_or("");
  }

  fs::path m_screenFile;
  std::optional<Process> m_server;
  std::string m_name;
};

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row.

  // Row y starts at y * width: on a screen 1280 wide, (3, 2) is entry 2563. The check covers the
  // whole index, so x must be below the width.
  uint32_t At(int x, int y) const { return rgb.at(size_t(y) * width + x); }
};

// The bytes 00 00 05 00 give 0x500 = 1280.
inline uint32_t BigEndian(const std::string& bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | uint8_t(bytes.at(offset + i));
  return value;
}

// The X server keeps its screen in a file as an X window dump: a header of 32-bit big-endian
// fields, a colour map, then the rows.
class ScreenDump {
 public:
  explicit ScreenDump(const fs::path& file) : m_file(file, std::ios::binary) {
    const std::string header = Read(0, kHeaderFields * 4);
    const auto field = [&](int index) { return BigEndian(header, size_t(index) * 4); };
    if (field(kBitsPerPixel) != 32) throw std::runtime_error("the screen is not 32 bits a pixel");
    m_width = int(field(kWidth));
    m_height = int(field(kHeight));
    // The header states its own size, which can exceed its fixed fields because the window's name
    // follows them. The colour map comes next, and the pixels after that.
    m_start = field(kHeaderSize) + size_t(field(kColours)) * kColourBytes;
    // Rows can be padded, so stepping from row to row uses this and not width * 4.
    m_bytesPerLine = field(kBytesPerLine);
    m_mostSignificantFirst = field(kByteOrder) == 1;
  }

  Pixels All() {
    Pixels pixels{.width = m_width, .height = m_height};
    const std::string rows = Read(m_start, m_bytesPerLine * size_t(m_height));
    for (int y = 0; y < m_height; ++y) {
      for (int x = 0; x < m_width; ++x) {
        pixels.rgb.push_back(Colour(rows, size_t(y) * m_bytesPerLine + size_t(x) * 4));
      }
    }
    return pixels;
  }

  // Reads just the four bytes of one pixel, where All reads every row. The point must lie on the
  // screen.
  uint32_t At(int x, int y) {
    return Colour(Read(m_start + size_t(y) * m_bytesPerLine + size_t(x) * 4, 4), 0);
  }

 private:
  // Positions in the header counted in 32-bit fields, except kHeaderFields, which is how many
  // there are.
  enum Field {
    kHeaderSize = 0,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kColours = 19,
    kHeaderFields = 25
  };
  static constexpr size_t kColourBytes = 12;

  std::string Read(size_t offset, size_t size) {
    std::string bytes(size, '\0');
    m_file.seekg(std::streamoff(offset));
    if (!m_file.read(bytes.data(), std::streamsize(size))) {
      throw std::runtime_error("the screen dump is short");
    }
    return bytes;
  }

  uint32_t Colour(const std::string& bytes, size_t offset) const {
    const uint32_t value = BigEndian(bytes, offset);
    // BigEndian has assumed the high byte first, so a dump in the other order is swapped back:
    // bytes 33 22 11 00 read as 0x33221100 and become 0x00112233. The mask drops the unused top
    // byte.
    return (m_mostSignificantFirst ? value : __builtin_bswap32(value)) & 0xffffff;
  }

  std::ifstream m_file;
  int m_width = 0;
  int m_height = 0;
  size_t m_start = 0;
  size_t m_bytesPerLine = 0;
  bool m_mostSignificantFirst = false;
};

inline Pixels ReadScreen(const fs::path& file) { return ScreenDump(file).All(); }

}  // namespace xvfb
