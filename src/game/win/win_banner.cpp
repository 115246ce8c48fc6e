/*
 * Picks the one banner for a win by testing the facts in order and returning at the first match.
 */
#include "game/win/win_banner.h"

namespace {

constexpr int kFirstMilestone = 5;
constexpr int kMilestoneEvery = 10;

bool IsMilestone(int winsToday) {
  // True for 5, 10, 20 and 30 but not for 15 or 25.
  return winsToday == kFirstMilestone || winsToday % kMilestoneEvery == 0;
}

}  // namespace

WinBanner ChooseWinBanner(const WinFacts& facts) {
  if (facts.winsToday == 1) return {"TodayFirstWin"};
  if (facts.allTime.scoreNew) return {"Highest Score in History"};
  if (facts.today.scoreNew) return {"Highest Score Today"};
  if (facts.today.movesNew) return {"Fewest Moves Today"};
  if (facts.today.timeNew) return {"Shortest Time Today"};
  // Only this banner carries experience, so a player at maxLevel falls through to the plain one.
  if (facts.level < facts.maxLevel && IsMilestone(facts.winsToday)) {
    return {"Win of the day", facts.winExp, facts.winsToday};
  }
  return {"Congratulations You Won"};
}
