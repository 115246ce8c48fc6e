#pragma once

#include "engine/prelude.h"

class TrophyDialog : public Component {
 public:
  static void Show();
};
