#pragma once

#include "engine/prelude.h"

class ChangeNameDialog : public Component {
 public:
  static void Show();
};
