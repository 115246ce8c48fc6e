/*
 * Turns seeds, dates and comma-separated seed lists into rounds that are dealt on first use, and
 * names the assets of the Spider seed lists.
 */
#include "cardgame/rules/builtin_round.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace CardGame {

BuiltinRound BuiltinRound::OfDate(int year, int month, int day) {
  // Joined without padding: 2000, 1 and 5 give the seed 200015.
  return BuiltinRound(engine::ParseInt(fmt::format("{}{}{}", year, month, day)).value());
}

const Deal& BuiltinRound::datas() const {
  // An empty deal means not dealt yet; later calls return the kept one.
  if (m_datas.empty()) m_datas = DealOfSeed(randomSeed, Spider::kCardCount);
  return m_datas;
}

std::vector<BuiltinRound> ParseSeedList(std::string_view text, std::string_view listName) {
  std::vector<BuiltinRound> rounds;
  for (const std::string& field : engine::Split(text, ',')) {
    const std::string entry = engine::Trim(field);
    if (const auto seed = engine::ParseInt(entry)) {
      // The position counts accepted seeds only: "12, x, 7" gives 12 at 0 and 7 at 1.
      rounds.emplace_back(*seed, static_cast<int>(rounds.size()));
    } else if (!entry.empty()) {
      engine::LogError(fmt::format("Seed list {}: \"{}\" is not a seed", listName, entry));
    }
  }
  return rounds;
}

SeedListName SeedListName::Of(Spider::GameMode gameMode, Difficulty difficulty) {
  constexpr std::array kFolders{"1suit", "2suits", "3suits", "4suits"};
  constexpr std::array kAssets{"Easy", "Standard"};
  // The enum values are the indices, so the arrays must keep their order.
  return {std::string("datas/spider/") + kFolders.at(static_cast<size_t>(gameMode)),
          kAssets.at(static_cast<size_t>(difficulty))};
}

SeedListName SeedListName::NewPlayer() { return {"datas/spider/newplayer", "Easy"}; }

}  // namespace CardGame
