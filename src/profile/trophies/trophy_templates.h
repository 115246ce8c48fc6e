#pragma once

#include "profile/trophies/button_trophy.h"

// Both are centred `at` a point measured from the `anchor` of their parent.
struct TrophyPlace {
  Vec2 at;
  // Of TrophyItem::kSize.
  float scale = 0.32f;
  Vec2 anchor = anchor::Center;
};
TrophyItem& BuildTrophyItem(Object& parent, std::string name, const TrophyPlace& place);
ButtonTrophy& BuildButtonTrophy(Object& parent, std::string name, const TrophyPlace& place = {});
