#pragma once

#include "engine/prelude.h"

class LanguagesDialog : public Component {
 public:
  static void Show(Action cancelCallback = {}, Action langChangedCallback = {});
};
