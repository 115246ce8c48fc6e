/*
 * Finds a level by binary search and a level's start by index, with 64-bit sums capped to int
 * where the steps run on past the table.
 */
#include "profile/level_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

int Saturate(int64_t value) {
  return static_cast<int>(std::min<int64_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

LevelTable::LevelTable(std::vector<int> thresholds) : m_expToLevel(std::move(thresholds)) {
  const int topLevel = static_cast<int>(m_expToLevel.size()) + 1;
  // Thresholds of 100 and 250 make level 3 the top one and the step 150, so level 4 begins at 400.
  m_lastLevelUpExp = StartOf(topLevel) - StartOf(topLevel - 1);
}

int LevelTable::LevelOf(int exp) const {
  const auto next = std::ranges::upper_bound(m_expToLevel, exp);
  const int64_t level = next - m_expToLevel.begin() + 1;
  // An empty table leaves the step at 0, which must not reach the division below.
  if (next != m_expToLevel.end() || m_lastLevelUpExp <= 0) return Saturate(level);
  return Saturate(level + (exp - m_expToLevel.back()) / m_lastLevelUpExp);
}

int LevelTable::StartOf(int level) const {
  if (level < 2 || m_expToLevel.empty()) return 0;
  const int64_t beyondTable = level - 1 - std::ssize(m_expToLevel);
  if (beyondTable <= 0) return m_expToLevel[level - 2];
  return Saturate(m_expToLevel.back() + m_lastLevelUpExp * beyondTable);
}
