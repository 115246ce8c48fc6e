#pragma once

#include "engine/prelude.h"

// Puts the children a fixed step apart, the first in the middle, whenever its owner asks.
class AutomaticLayout : public Component {
 public:
  // The side on which the first child lies.
  enum class LayoutType { Left, Right };

  float m_offset = 50;
  LayoutType m_type = LayoutType::Right;

  void SetLayout();
};
