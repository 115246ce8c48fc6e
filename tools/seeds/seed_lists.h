#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "cardgame/rules/builtin_round.h"
#include "seeds/players.h"

namespace seeds {

using Seeds = std::vector<int32_t>;

// One round of a contest among deals: each is played some times, and those that went best stay.
struct Cut {
  Player player;
  int games;
  int keep;
};

// How one seed list is made: from its own candidates, through the cuts, to the best deals that
// the solver wins. Without cuts it is a list of ordinary winnable deals.
struct Recipe {
  CardGame::SeedListName name;
  CardGame::Spider::GameMode gameMode;
  int size;
  int firstCandidate;
  int candidates;
  std::vector<Cut> cuts;
};

// The lists that ship.
std::vector<Recipe> AllRecipes();

// The result does not depend on the number of threads. Throws when too few deals can be won.
Seeds MakeSeedList(const Recipe& recipe, int threads);

// Whether the solver wins the deal quickly, and the game's own round agrees.
bool IsProvenWinnable(int32_t seed, CardGame::Spider::GameMode gameMode);

struct Grade {
  double winRate = 0;
  double cardsTurnedUp = 0;
};

// The player's average over `games` games of each deal, other games than those that chose it.
Grade GradeSeeds(std::span<const int32_t> seeds, CardGame::Spider::GameMode gameMode, Player player,
                 int games, int threads);

// Both throw when the file cannot be used.
Seeds ReadSeedList(const std::filesystem::path& file);
void WriteSeedList(const std::filesystem::path& file, const Seeds& seeds);

}  // namespace seeds
