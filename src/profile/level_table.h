#pragma once

#include <vector>

// Where each level begins. Past the last threshold, levels go on in steps as long as the last one.
class LevelTable {
 public:
  LevelTable() = default;
  // Ascending totals of experience; the first reaches level 2.
  explicit LevelTable(std::vector<int> thresholds);

  int LevelOf(int exp) const;
  int StartOf(int level) const;

 private:
  std::vector<int> m_expToLevel;
  int m_lastLevelUpExp = 0;
};
