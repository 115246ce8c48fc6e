/*
 * Picks deals for the seed lists by simulated play and proof. A recipe's candidate numbers become
 * seeds, Rank plays them through the cuts, and MakeSeedList goes down that ranking until enough
 * deals are proven winnable. Games and proofs run in parallel through ForEachIndex, where each
 * index writes only its own slot, so thread timing does not change the result. The rest grades
 * lists and reads or writes them as files.
 */
#include "seeds/seed_lists.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "seeds/replay.h"
#include "seeds/solver.h"

namespace seeds {
namespace {

using namespace CardGame;
using Spider::GameMode;

constexpr int kListSize = 300;
constexpr int kNewPlayerListSize = 200;
constexpr int kCandidatesPerList = 1'000'000;
// With three or four suits wins are too rare to rank deals by, so getting far counts as well.
constexpr int kWinMerit = 44;
// Grading must not repeat the games of a cut, which are numbered from 1.
constexpr int kGradingSeries = 0;

// Each worker claims the next index until none is left. The threads join when `workers` is
// destroyed, which comes before `next`, so the work is done on return. Zero threads do no work.
void ForEachIndex(size_t count, int threads, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

// Neighbouring seeds give related deals. Multiplying modulo a prime spreads them, and no two
// numbers give the same seed.
int32_t CandidateSeed(int number) {
  // Adding 1 keeps number 0 from giving seed 0. Numbers 0, 1 and 2 give 742938285, 1485876570 and
  // 81331208; the product needs 64 bits.
  return static_cast<int32_t>((number + 1) * int64_t{742'938'285} % 2'147'483'647);
}

struct Tally {
  // A win has turned up all 44 cards too, so it adds 88, and a lost game at most 44.
  int Merit() const { return wins * kWinMerit + cardsTurnedUp; }

  int32_t seed = 0;
  int wins = 0;
  int cardsTurnedUp = 0;
};

std::vector<Tally> PlayEach(std::span<const int32_t> seeds, GameMode gameMode, Player player,
                            int games, uint64_t series, int threads) {
  std::vector<Tally> tallies(seeds.size());
  ForEachIndex(seeds.size(), threads, [&](size_t index) {
    Tally& tally = tallies[index] = {seeds[index]};
    const Deal deal = BuiltinRound(tally.seed).datas();
    // Seeded by series and deal alone, so a deal's games do not depend on its place in the list or
    // on the thread. The unsigned cast keeps a negative seed out of the upper half.
    engine::Random random(series << 32 | static_cast<uint32_t>(tally.seed));
    for (int game = 0; game < games; ++game) {
      const Outcome outcome = player(deal, gameMode, random);
      tally.wins += outcome.won;
      tally.cardsTurnedUp += outcome.cardsTurnedUp;
    }
  });
  return tallies;
}

Seeds Rank(const Recipe& recipe, int threads) {
  Seeds seeds;
  for (int i = 0; i < recipe.candidates; ++i) {
    seeds.push_back(CandidateSeed(recipe.firstCandidate + i));
  }
  for (int series = kGradingSeries; const Cut& cut : recipe.cuts) {
    auto tallies = PlayEach(seeds, recipe.gameMode, cut.player, cut.games, ++series, threads);
    // Stable, so deals of equal merit keep their earlier order.
    std::ranges::stable_sort(tallies, std::greater(), &Tally::Merit);
    seeds.resize(std::min<size_t>(seeds.size(), cut.keep));
    for (size_t i = 0; i < seeds.size(); ++i) seeds[i] = tallies[i].seed;
  }
  return seeds;
}

}  // namespace

std::vector<Recipe> AllRecipes() {
  std::vector<Recipe> recipes;
  const auto add = [&](SeedListName name, GameMode gameMode, int size, int candidates,
                       std::vector<Cut> cuts) {
    // The second list starts at candidate 1,000,000, the third at 2,000,000: the pools stay apart,
    // so no deal gets into two lists.
    const int first = static_cast<int>(recipes.size()) * kCandidatesPerList;
    recipes.push_back({std::move(name), gameMode, size, first, candidates, std::move(cuts)});
  };
  add(SeedListName::NewPlayer(), GameMode::OneSuit, kNewPlayerListSize, 20'000,
      {{PlayByHints, 8, 3000}, {PlayByHints, 40, 700}, {PlayByHints, 200, 300}});
  for (int mode = 0; mode < Spider::kGameModeCount; ++mode) {
    const auto gameMode = static_cast<GameMode>(mode);
    // One suit needs no long search for easy deals; four suits hardly have any.
    const int pool = 3000 * Spider::SuitCount(gameMode) * Spider::SuitCount(gameMode);
    // The pool is 3000 for one suit and 48,000 for four; the last cut keeps 500, which leaves
    // spares for deals that are not proven.
    add(SeedListName::Of(gameMode, Difficulty::Easy), gameMode, kListSize, pool,
        {{PlayByHints, 4, pool / 3}, {PlayByPlanning, 2, 1000}, {PlayByPlanning, 12, 500}});
    add(SeedListName::Of(gameMode, Difficulty::Standard), gameMode, kListSize, 2000, {});
  }
  return recipes;
}

bool IsProvenWinnable(int32_t seed, GameMode gameMode) {
  const Deal deal = BuiltinRound(seed).datas();
  const auto moves = Solve(deal, gameMode, kQuickBeam);
  return moves && IsCleanWin(deal, gameMode, *moves);
}

Seeds MakeSeedList(const Recipe& recipe, int threads) {
  const Seeds ranked = Rank(recipe, threads);
  Seeds list;
  for (std::span untried(ranked); std::ssize(list) < recipe.size;) {
    if (untried.empty())
      throw std::runtime_error("too few winnable deals for " + recipe.name.Path());
    // Only as many as are still missing: if 280 of the first 300 are proven, the next batch has
    // 20.
    const auto batch = untried.first(std::min(untried.size(), recipe.size - list.size()));
    // Not bool, whose vector packs several flags into one byte that threads would then write at
    // once.
    std::vector<char> proven(batch.size());
    ForEachIndex(batch.size(), threads,
                 [&](size_t i) { proven[i] = IsProvenWinnable(batch[i], recipe.gameMode); });
    for (size_t i = 0; i < batch.size(); ++i) {
      if (proven[i]) list.push_back(batch[i]);
    }
    untried = untried.subspan(batch.size());
  }
  std::ranges::sort(list);
  return list;
}

Grade GradeSeeds(std::span<const int32_t> seeds, GameMode gameMode, Player player, int games,
                 int threads) {
  // Zero when there are no seeds, but then the loop below has no tally to divide.
  const double played = static_cast<double>(seeds.size()) * games;
  Grade grade;
  for (const Tally& tally : PlayEach(seeds, gameMode, player, games, kGradingSeries, threads)) {
    grade.winRate += tally.wins / played;
    grade.cardsTurnedUp += tally.cardsTurnedUp / played;
  }
  return grade;
}

Seeds ReadSeedList(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  const std::string text(std::istreambuf_iterator<char>(stream), {});
  Seeds seeds;
  for (const auto& round : ParseSeedList(text, file.string())) seeds.push_back(round.randomSeed);
  return seeds;
}

void WriteSeedList(const std::filesystem::path& file, const Seeds& seeds) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file);
  // Flushed here so that a failed write shows in the test below.
  stream << fmt::format("{}\n", fmt::join(seeds, ",")) << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace seeds
