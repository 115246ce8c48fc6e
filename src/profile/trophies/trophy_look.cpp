/*
 * Works out the names of a level's trophy pictures, and the place of its stars, from the number of
 * levels below it.
 */
#include "profile/trophies/trophy_look.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int kBaseCount = 36;
constexpr int kStarCount = 4;
constexpr int kLastCycleMark = 3;

}  // namespace

TrophyLook TrophyLook::Of(int level) {
  const int levelsBelow = std::max(level, 1) - 1;
  const int trophy = levelsBelow / kLevelsPerTrophy;
  const int starStep = trophy % kStarCount + 1;
  // Level 217 has 216 below it, so trophy is 36: the base is number 1 again and the title is
  // Trophy_dz_1_1. From the third cycle on, the mark stays at 3.
  const int cycle = std::min(trophy / kBaseCount, kLastCycleMark);
  const std::string cycleMark = cycle > 0 ? fmt::format("_{}", cycle) : "";
  return {.base = fmt::format("Trophy_Base_{}", trophy % kBaseCount + 1),
          .title = fmt::format("Trophy_dz_{}{}", starStep, cycleMark),
          .star = fmt::format("Trophy_star_{}", starStep),
          .starPlace = levelsBelow % kLevelsPerTrophy};
}
