#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"

class Record;

// What the two pages of the statistics screen say, row by row, in the player's language.
namespace statistics {

NAMED_ENUM(CellType, GroupTitle, GroupInterval, DivLine, CompareTitle, CompareDetail, NormalDetail);

struct CellInfo {
  CellType cellType = CellType::DivLine;
  std::string info1;
  std::string info2;
  std::string info3;
  int suitCount = 0;  // Of a group title.
};
using Rows = std::vector<CellInfo>;

Rows TodayRows(Record& record);
Rows OverviewRows(Record& record);

}  // namespace statistics
