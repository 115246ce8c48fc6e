#pragma once

#include <vector>

#include "engine/prelude.h"

// A row of lives. A lost life leaves with a "-1" over its icon.
class LifeBar : public Component {
 public:
  static constexpr float kEffectWidth = 160;

  // Out of range (below 0, above the icons) changes nothing.
  void DisplayLife(int life);

  int shownLife() const { return m_life; }

  std::vector<Ref<Image>> m_lifeIcons;

 private:
  static constexpr int kNone = -1;

  int m_life = kNone;
};

Object& BuildLifeBar(Object& parent);
