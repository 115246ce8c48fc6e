#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

// The theme catalogs. `orders` lists theme ids; a new player owns and uses the first.

struct ThemeItemBackgroundInfo {
  std::vector<std::string> orders;
};

struct ThemeItemEffectInfo {
  std::vector<std::string> orders;
};

struct ThemeItemWinAnimationInfo {
  std::vector<std::string> orders;
  std::vector<int> prices;
};

struct ThemeItemCardFaceInfo {
  // What the cards of one face cost, in the order they are unlocked.
  struct Price {
    std::vector<int> prices;
  };

  std::vector<std::string> orders;
  std::vector<Price> prices;
};

struct ThemeItemCardBackInfo {
  std::vector<std::string> orders;
};

// The colours of the UI, which follow the selected background.
namespace UITheme {

enum class ThemeType {
  Main,
  PlayBtn,
  MinorBtn,
  AlertBtn,
  DialogSmall,
  ExpProgressBar,
  NormalProgressBar,
  WinCongratulationsBg,
  TaskProgressBar,
  BagLock,
  TrophySelect,
};

struct ThemeColorGroup {
  ThemeType type = ThemeType::Main;
  engine::Color color;
};

struct ThemeInfo {
  engine::Color GetColorByType(ThemeType type) const {
    const auto found = std::ranges::find(colors, type, &ThemeColorGroup::type);
    return found == colors.end() ? engine::kWhite : found->color;
  }

  std::string id;
  std::string name;
  std::vector<ThemeColorGroup> colors;
};

}  // namespace UITheme
