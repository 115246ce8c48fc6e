#pragma once

#include <array>

#include "engine/prelude.h"
#include "profile/trophies/trophy_look.h"

// Draws the trophy of a level.
class TrophyItem : public Component {
 public:
  // In place of a level: a black silhouette that gives nothing away.
  static constexpr int kLocked = -1;
  static constexpr Vec2 kSize{320, 470};

  void RefreshTrophy(int level);

  Ref<Image> m_imageTrophyBase;
  std::array<Ref<Object>, TrophyLook::kLevelsPerTrophy> m_goLevels;
  Ref<Image> m_imageTitle;
};
