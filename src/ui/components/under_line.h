#pragma once

#include "engine/prelude.h"

// Underlines the text on its object, as it reads when this starts, with a row of underscores.
class UIUnderLine : public Component {
 public:
  static void CreateLink(Ref<Text> text);

 private:
  void Start() override { CreateLink(object().Get<Text>()); }
};
