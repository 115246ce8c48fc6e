#pragma once

#include <string>

// The pictures that make up a level's trophy. Six levels share a trophy and add a star each; after
// 36 trophies the bases start over on a grander title plate.
struct TrophyLook {
  static constexpr int kLevelsPerTrophy = 6;

  // Levels below 1 look like the first.
  static TrophyLook Of(int level);

  std::string base;
  std::string title;
  std::string star;
  // Which of its trophy's levels this is, from 0.
  int starPlace = 0;
};
