/*
 * Runs one game from the command line, reading commands from standard input and answering each on
 * standard output. main collects the options as text, and Drive converts them, builds the Driver
 * and loops until the input ends or the output fails. Whatever is thrown on the way ends as one
 * line on standard error and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <iostream>

#include "drive/commands.h"
#include "engine/core/clock.h"
#include "engine/desktop/host.h"

namespace {

constexpr char kTimePattern[] = "%Y-%m-%dT%H:%M:%S";
constexpr int kFirstYear = 1970;
// Both years are themselves allowed. The last lies below the limit at which Driver::Away refuses
// to go on.
constexpr int kLastYear = 2200;

// The options as typed. Sizes and time stay text until Drive parses them, so their errors are
// reported by main's handler.
struct CommandLine {
  std::string dataFolder;
  uint64_t seed = 0;
  // Empty means the system's present time.
  std::string now;
  std::string screen = "1080x1920";
  std::string window = "540x960";
};

engine::Instant ParseLocalTime(const std::string& text) {
  using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
  // Zeroed, because strptime may leave fields unset when it fails, and they are read before its
  // result is checked.
  std::tm fields{};
  const char* end = strptime(text.c_str(), kTimePattern, &fields);
  // tm counts years from 1900 and months from 0: 2026-03 arrives as 126 and 2.
  const int year = fields.tm_year + 1900;
  const engine::Date date = std::chrono::year{year} / (fields.tm_mon + 1) / fields.tm_mday;
  // A null `end` means a mismatch, and anything but the terminator there is trailing text. ok()
  // refuses days that strptime lets through, such as February 30.
  if (!end || *end || !date.ok() || year < kFirstYear || year > kLastYear) {
    throw std::runtime_error(
        fmt::format("--now must be a time from {} to {} such as 2026-03-07T10:00:00, not \"{}\"",
                    kFirstYear, kLastYear, text));
  }
  return engine::Clock::ToInstant(engine::LocalDay{date} + hours(fields.tm_hour) +
                                  minutes(fields.tm_min) + seconds(fields.tm_sec));
}

void Drive(const CommandLine& given) {
  engine::host::RequireAssets();
  // Parsed beforehand: g++ 12 frees garbage when an initialiser of a nested aggregate throws.
  const engine::Vec2 screen = engine::host::ParseSize("--screen", given.screen);
  const engine::Vec2 window = engine::host::ParseSize("--window", given.window);
  const engine::Instant now =
      given.now.empty() ? engine::Clock::SystemNow() : ParseLocalTime(given.now);
  drive::Driver driver({.engine = {.dataFolder = given.dataFolder,
                                   .screenSize = screen,
                                   .seed = given.seed,
                                   .locale = engine::host::Locale()},
                        .now = now,
                        .window = window});

  // A reader that goes away ends the run in order, like the end of the input.
  std::signal(SIGPIPE, SIG_IGN);
  // The output is tested before the next line is read, so no command is carried out once an answer
  // could not be written.
  for (std::string line; std::cout && std::getline(std::cin, line);) {
    // endl flushes, so a program that waits for each answer before its next command does not hang.
    std::cout << drive::RunCommand(driver, line) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine given;
  CLI::App app("Plays the game without a window: one command a line in, one line of JSON out",
               "spider-drive");
  // Must come before the options are added, since each takes over the defaults in force at that
  // moment. It makes the help show the initial values of `given`.
  app.option_defaults()->always_capture_default();
  // Checked after parsing, so that a mistyped option is what gets named.
  app.add_option("--data-dir", given.dataFolder, "The folder of the player's progress (required)");
  app.add_option("--seed", given.seed, "The seed of the random generator");
  app.add_option("--now", given.now, "The local time to start at, such as 2026-03-07T10:00:00");
  app.add_option("--screen", given.screen, "The size of the screen that the game sees");
  app.add_option("--window", given.window, "The size of what shot and frames draw");
  // Returns from main by itself after a request for help or a mistake in the options.
  CLI11_PARSE(app, argc, argv);

  try {
    if (given.dataFolder.empty()) throw std::runtime_error("--data-dir is required");
    Drive(given);
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    std::cerr << "spider-drive: " << problem.what() << '\n';
    return EXIT_FAILURE;
  }
}
