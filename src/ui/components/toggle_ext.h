#pragma once

#include "engine/prelude.h"

// Shows one of two objects by the value of the toggle whose event it is added to.
class UIToggleExt : public Component {
 public:
  Ref<Object> uncheckedContent;
  Ref<Object> checkedContent;

  void OnValueChanged(bool checked) {
    uncheckedContent->SetActive(!checked);
    checkedContent->SetActive(checked);
  }
};
