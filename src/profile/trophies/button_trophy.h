#pragma once

#include "profile/trophies/trophy_item.h"

// The player's trophy, which opens the list of all of them.
class ButtonTrophy : public Component {
 public:
  void SetData(int level);

  Ref<TrophyItem> m_trophy;
  float m_iconScale = 0.32f;
  // False shows the trophy of the level below the player's.
  bool m_isCurrLevel = true;
  bool disableButton = false;

 private:
  void Start() override;
};
