/*
 * Turns the player's record into the rows of the two statistics pages, as text ready to show. Each
 * game mode gives one group, opened by BeginGroup and closed by EndGroup, and the two must stay
 * paired because they supply the top and the foot of a card. Today's page sets the last round
 * beside today's best before the counters, while the overview lists a single column.
 */
#include "profile/statistics/statistics_rows.h"

#include "framework/loc.h"
#include "framework/utils.h"
#include "profile/record.h"

namespace statistics {
namespace {

using CardGame::Spider::kGameModeCount;

constexpr char kBlank[] = "-";

std::string ScoreText(const Record::Result& result) {
  // A score of 0 counts as no result yet, whereas moves and time have kNone for that.
  return result.score == 0 ? kBlank : std::to_string(result.score);
}

std::string MovesText(const Record::Result& result) {
  return result.moves == Record::kNone ? kBlank : std::to_string(result.moves);
}

std::string TimeText(const Record::Result& result) {
  return result.time == Record::kNone ? kBlank : Utils::FormatClock(result.time);
}

std::string WinRateText(const Record::TotalRecord& total) {
  // Without any games there is no rate, and the division below would be by zero.
  if (total.playCount == 0) return kBlank;
  const float rate = static_cast<float>(total.winCount) / static_cast<float>(total.playCount);
  // The cast cuts off the fraction, so 2 wins in 3 games show as 66%. The cap holds the figure at
  // 100% should the wins ever outnumber the games.
  return fmt::format("{}%", static_cast<int>(std::min(rate, 1.0f) * 100));
}

void AddDetail(Rows& rows, const char* term, std::string value) {
  rows.push_back({CellType::NormalDetail, Loc::Get(term), std::move(value)});
}

void BeginGroup(Rows& rows, int suit) {
  // Modes count from 0 but suits from 1, so mode 0 becomes the group "1 Suit" with one suit lit.
  const int suitCount = suit + 1;
  rows.push_back({.cellType = CellType::GroupTitle,
                  .info1 = Loc::Get(fmt::format("{} Suit", suitCount)),
                  .suitCount = suitCount});
  rows.push_back({CellType::DivLine});
}

void AddCounters(Rows& rows, const Record::TotalRecord& total) {
  AddDetail(rows, "Games Won", std::to_string(total.winCount));
  AddDetail(rows, "Games Completed", std::to_string(total.playCount));
  AddDetail(rows, "Win Rate", WinRateText(total));
}

void EndGroup(Rows& rows, const Record::TotalRecord& total) {
  AddDetail(rows, "Total Time", Utils::FormatClock(total.totalTime));
  rows.push_back({CellType::GroupInterval});
}

}  // namespace

Rows TodayRows(Record& record) {
  Rows rows;
  for (int suit = 0; suit < kGameModeCount; ++suit) {
    const Record::RoundRecord& last = record.GetRoundRecord(suit);
    const Record::TotalRecord& today = record.GetTotalRecord(false, suit);
    // Formats both results with the same function, the last one for the left column and the best
    // for the right, in the order of the headings.
    const auto compare = [&](const char* term, auto textOf) {
      rows.push_back({CellType::CompareDetail, Loc::Get(term), textOf(last), textOf(today)});
    };

    BeginGroup(rows, suit);
    rows.push_back({CellType::CompareTitle, Loc::Get("Last"), Loc::Get("Best")});
    compare("Score", ScoreText);
    compare("Moves", MovesText);
    compare("Time", TimeText);
    rows.push_back({CellType::DivLine});
    AddCounters(rows, today);
    EndGroup(rows, today);
  }
  return rows;
}

Rows OverviewRows(Record& record) {
  Rows rows;
  for (int suit = 0; suit < kGameModeCount; ++suit) {
    // True asks for the all-time totals; TodayRows passes false for those of today.
    const Record::TotalRecord& history = record.GetTotalRecord(true, suit);
    BeginGroup(rows, suit);
    AddCounters(rows, history);
    AddDetail(rows, "Best Score", ScoreText(history));
    AddDetail(rows, "Fewest Moves", MovesText(history));
    AddDetail(rows, "Shortest Time", TimeText(history));
    EndGroup(rows, history);
  }
  return rows;
}

}  // namespace statistics
