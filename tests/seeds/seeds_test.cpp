/*
 * Checks the shipped lists of deals and the tools that make them. A list is read from the assets,
 * thinned to a sample, and then either solved or graded by simulated play. The solver's answers
 * are replayed on a real round or table, so a solution counts only if its moves are legal and end
 * in a win.
 */
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "seeds/position.h"
#include "seeds/replay.h"
#include "seeds/seed_lists.h"
#include "seeds/solver.h"

namespace seeds {
namespace {

using namespace CardGame;
using namespace CardGame::Spider;

Seeds Shipped(const SeedListName& name) {
  return ReadSeedList(engine::AssetsFolder() / name.Path());
}

// Spread evenly over the list.
Seeds Sample(const Seeds& seeds, size_t count) {
  Seeds sample;
  // For 3 out of 3000 seeds this takes places 0, 1000 and 2000. A list shorter than the count
  // repeats seeds, and an empty one throws.
  for (size_t i = 0; i < count; ++i) sample.push_back(seeds.at(i * seeds.size() / count));
  return sample;
}

class ShippedListTest : public testing::TestWithParam<int> {};

TEST_P(ShippedListTest, HasEnoughDistinctDealsAndASampleIsWon) {
  const Recipe recipe = AllRecipes().at(GetParam());
  const Seeds seeds = Shipped(recipe.name);
  // The set drops duplicates, so a list padded with repeated seeds fails here.
  EXPECT_GE(std::ssize(std::set(seeds.begin(), seeds.end())), recipe.size);
  for (const int32_t seed : Sample(seeds, 3)) {
    EXPECT_TRUE(IsProvenWinnable(seed, recipe.gameMode)) << recipe.name.Path() << ": " << seed;
  }
}

// The parameter is an index into AllRecipes, so a new recipe is tested without a change here.
INSTANTIATE_TEST_SUITE_P(All, ShippedListTest, testing::Range(0, int(AllRecipes().size())));

TEST(GradingTest, BeginnersWinNineInTenOfTheirDeals) {
  const Seeds sample = Sample(Shipped(SeedListName::NewPlayer()), 50);
  EXPECT_GE(GradeSeeds(sample, GameMode::OneSuit, PlayByHints, 2, 1).winRate, 0.9);
}

TEST(GradingTest, PlayersGetFurtherInEasyDeals) {
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    const auto gameMode = static_cast<GameMode>(mode);
    const auto cardsTurnedUp = [&](Difficulty difficulty) {
      const Seeds sample = Sample(Shipped(SeedListName::Of(gameMode, difficulty)), 40);
      return GradeSeeds(sample, gameMode, PlayByHints, 1, 1).cardsTurnedUp;
    };
    // Easy deals must be ahead by more than three cards, so a small lead is not enough.
    EXPECT_GT(cardsTurnedUp(Difficulty::Easy), cardsTurnedUp(Difficulty::Standard) + 3) << mode;
  }
}

TEST(GradingTest, PositionsAreJudgedWithoutUnseenCards) {
  Deal deal = BuiltinRound(1).datas();
  const Position position(Table(deal, GameMode::FourSuit));
  // The last kPileCount cards stay in place and those before them are reversed. The two tables
  // look alike to the player, so an equal disorder and hash show that hidden cards are not used.
  std::reverse(deal.begin(), deal.end() - Tableau::kPileCount);
  const Position lookalike(Table(deal, GameMode::FourSuit));
  EXPECT_EQ(lookalike.Disorder(), position.Disorder());
  EXPECT_EQ(lookalike.Hash(), position.Hash());
}

TEST(SeedListMakerTest, GivesTheSameListOnAnyNumberOfThreads) {
  Recipe recipe{.gameMode = GameMode::OneSuit,
                .size = 3,
                .candidates = 12,
                .cuts = {{PlayByHints, 1, 6}, {PlayByPlanning, 1, 4}}};
  EXPECT_EQ(MakeSeedList(recipe, 3), MakeSeedList(recipe, 1));
  // Two candidates cannot fill a list of three, which is an error and not a shorter list.
  recipe.candidates = 2;
  EXPECT_THROW(MakeSeedList(recipe, 1), std::runtime_error);
}

TEST(SolverTest, FinishesAGameInProgress) {
  Round round;
  round.InitByDatas(BuiltinRound(1).datas(), GameMode::OneSuit);
  // Deals from the pile first, so the solver starts in the middle of a game and not from a fresh
  // deal.
  round.OnPileClick();
  const Moves moves = Solve(round.table()).value();
  for (const Move move : moves) ASSERT_TRUE(PlayMove(round, move)) << move.Text();
  EXPECT_EQ(round.status(), Round::Status::Win);
}

TEST(SolverTest, FindsNothingOnADeadTable) {
  Table table({}, GameMode::OneSuit);
  table.Deserialize(
      "/////////////1-1-0/1-1-2/1-1-4/1-1-6/1-1-8/1-1-10/1-1-12/1-1-13/1-1-15/1-1-17/");
  // A table without a solution gives nullopt; the tests that call value() would throw on it.
  EXPECT_EQ(Solve(table), std::nullopt);
}

TEST(SolverTest, ReplayRejectsAnUnfinishedOrIllegalSolution) {
  const Deal deal = BuiltinRound(1).datas();
  Moves moves = Solve(deal, GameMode::OneSuit).value();
  EXPECT_TRUE(IsCleanWin(deal, GameMode::OneSuit, moves));
  // Without its last move the game is legal but not won.
  EXPECT_FALSE(IsCleanWin(deal, GameMode::OneSuit, {moves.begin(), moves.end() - 1}));
  // The extra move in front is not allowed on this deal, and one such move spoils the whole
  // solution although the rest would win.
  moves.insert(moves.begin(), {0, 1, 2});
  EXPECT_FALSE(IsCleanWin(deal, GameMode::OneSuit, moves));
}

}  // namespace
}  // namespace seeds
