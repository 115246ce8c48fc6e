#pragma once

#include "engine/prelude.h"

class SettingDialog : public Component {
 public:
  enum class SettingType { HOME, GAME };

  static void Show(SettingType type);
};
