/*
 * Starts the game on the desktop: it reads the command line, then Play runs the engine with
 * StartGame as its entry.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/start_game.h"
#include "engine/desktop/desktop.h"
#include "engine/desktop/host.h"

namespace {

constexpr char kTitle[] = "Spider Solitaire";

void Play(const std::string& dataFolder, const std::string& screen) {
  engine::RunOnDesktop({.title = kTitle,
                        .icon = "game/icon",
                        .engine = {.dataFolder = dataFolder,
                                   .screenSize = engine::host::ParseSize("--screen", screen),
                                   .seed = std::random_device()(),
                                   .locale = engine::host::Locale(),
                                   .device = engine::host::Device()},
                        .start = StartGame});
}

}  // namespace

int main(int argc, char** argv) {
  // Both variables hold their defaults before the options are bound to them, and parsing
  // overwrites only what was given.
  std::string dataFolder = engine::host::UserDataFolder("spider-solitaire");
  std::string screen = "1080x1920";

  CLI::App app(kTitle, "spider");
  // Shows those defaults in the help text. It affects only options added after it, so it must come
  // first.
  app.option_defaults()->always_capture_default();
  app.add_option("--data-dir", dataFolder, "The folder that holds the player's progress");
  app.add_option("--screen", screen, "The size of the screen that the game sees, WIDTHxHEIGHT");
  // On a bad option or a request for help, this macro returns from main, so the game never starts.
  CLI11_PARSE(app, argc, argv);

  try {
    Play(dataFolder, screen);
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    // An exception that leaves Play ends as one line on the error stream and a failing exit code.
    std::cerr << "spider: " << problem.what() << '\n';
    return EXIT_FAILURE;
  }
}
