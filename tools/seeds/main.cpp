/*
 * Offers three commands: one prints a win for a single deal, one makes the seed lists and grades
 * them, and one only grades the lists already there. Run parses the arguments into variables
 * shared by the commands and sends control to PrintSolution or through all recipes. Errors thrown
 * below it are printed by main and become a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "seeds/seed_lists.h"
#include "seeds/solver.h"

namespace {

using namespace CardGame;

constexpr int kGradingGamesByHints = 50;
constexpr int kGradingGamesByPlanning = 10;

int PrintSolution(int suits, int32_t seed) {
  // Modes count from 0 and suits from 1, so one suit is mode 0. The range check on SUITS keeps the
  // cast within the modes.
  const auto gameMode = static_cast<Spider::GameMode>(suits - 1);
  const auto moves = seeds::Solve(BuiltinRound(seed).datas(), gameMode);
  if (!moves) {
    // Goes to standard error, so that standard output holds moves or nothing.
    fmt::print(stderr, "No win found for seed {} with {} suit(s).\n", seed, suits);
    return EXIT_FAILURE;
  }
  for (const seeds::Move move : *moves) fmt::print("{}\n", move.Text());
  return EXIT_SUCCESS;
}

void PrintGrades(const seeds::Recipe& recipe, const seeds::Seeds& list, int threads) {
  const auto grade = [&](seeds::Player player, int games) {
    const seeds::Grade result = seeds::GradeSeeds(list, recipe.gameMode, player, games, threads);
    // winRate is a fraction: 0.873 is printed as 87.3%.
    return fmt::format("{:5.1f}% won, {:4.1f} cards turned up", 100 * result.winRate,
                       result.cardsTurnedUp);
  };
  // Both gradings finish before anything is printed, so a row appears whole. The padded name keeps
  // the columns in line.
  fmt::print("{:<33} {} seeds | by hints {} | by planning {}\n", recipe.name.Path(), list.size(),
             grade(seeds::PlayByHints, kGradingGamesByHints),
             grade(seeds::PlayByPlanning, kGradingGamesByPlanning));
  // Shows each row as soon as it is ready, even when the output goes to a pipe or a file.
  std::fflush(stdout);
}

int Run(int argc, char** argv) {
  CLI::App app("Solves Spider deals and makes the game's lists of winnable ones.");
  app.require_subcommand(1);

  int suits = 1;
  int32_t seed = 0;
  auto* solve = app.add_subcommand("solve", "Print a win, one move a line: FROM TO COUNT, or deal");
  solve->add_option("SUITS", suits)->required()->check(CLI::Range(1, Spider::kGameModeCount));
  solve->add_option("SEED", seed)->required();

  std::filesystem::path assets;
  // hardware_concurrency may return 0 when it cannot tell, and then one thread is used.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  auto* generate = app.add_subcommand("generate", "Make all seed lists anew and grade them");
  auto* grade = app.add_subcommand("grade", "Let the simulated players play the seed lists");
  // Both commands can write to the same variables, because require_subcommand(1) lets only one of
  // them run.
  for (auto* command : {generate, grade}) {
    command->add_option("ASSETS", assets, "The assets folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("--threads", threads)->check(CLI::PositiveNumber);
  }
  // Returns from Run by itself on a request for help or a mistake in the arguments.
  CLI11_PARSE(app, argc, argv);

  if (*solve) return PrintSolution(suits, seed);
  for (const seeds::Recipe& recipe : seeds::AllRecipes()) {
    const auto file = assets / recipe.name.Path();
    // A new list is written first and then read back, so the grades describe what is in the file.
    if (*generate) seeds::WriteSeedList(file, seeds::MakeSeedList(recipe, threads));
    PrintGrades(recipe, seeds::ReadSeedList(file), threads);
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "spider-seeds: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
