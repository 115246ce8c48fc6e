#pragma once

#include <string>

#include "profile/record.h"

// What the best-score dialog announces after a win, and the experience it adds to the usual.
struct WinBanner {
  std::string key;
  int bonusExp = 0;
  int winsToday = 0;  // The argument of the "Win of the day" format.
};

struct WinFacts {
  int winsToday = 0;
  int level = 0;
  int maxLevel = 0;
  int winExp = 0;
  const Record::TotalRecord& allTime;
  const Record::TotalRecord& today;
};

// The first that applies: the day's first win, then the records, best first, then a milestone.
WinBanner ChooseWinBanner(const WinFacts& facts);
