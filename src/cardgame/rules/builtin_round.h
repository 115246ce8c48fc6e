#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cardgame/rules/deal_generator.h"
#include "cardgame/spider/rules/game_mode.h"

namespace CardGame {

// Seed lists exist for Easy and Standard only.
enum class Difficulty { Easy, Standard, Hard, Expert };

// A Spider deal that ships with the game. Only its seed decides the cards.
class BuiltinRound {
 public:
  explicit BuiltinRound(int32_t seed = 0, int id = 0) : randomSeed(seed), gameId(id) {}

  // The daily challenge: the seed is the date's three numbers run together, without padding.
  static BuiltinRound OfDate(int year, int month, int day);

  // Computed on first use.
  const Deal& datas() const;

  Spider::GameMode sGameMode = Spider::GameMode::OneSuit;
  Difficulty difficulty = Difficulty::Easy;
  int steps = 0;
  std::string gameFile;
  int32_t randomSeed;
  int gameId;  // The position in its seed list.

 private:
  mutable Deal m_datas;
};

// Reads comma-separated seeds. Blank entries are skipped; so are bad ones, which are logged under
// the list's name.
std::vector<BuiltinRound> ParseSeedList(std::string_view text, std::string_view listName);

// Where a seed list lies in the assets folder.
struct SeedListName {
  static SeedListName Of(Spider::GameMode gameMode, Difficulty difficulty);
  static SeedListName NewPlayer();

  std::string Path() const { return bundle + "/" + asset + ".txt"; }

  std::string bundle;
  std::string asset;
};

}  // namespace CardGame
