#pragma once

#include "engine/prelude.h"

class StatisticsDialog : public Component {
 public:
  static void Show();
  static std::string FormatTime(int seconds);
};
