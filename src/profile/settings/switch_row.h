#pragma once

#include "engine/prelude.h"

// A settings row that is one big button, with a switch drawn at its right.
class SwitchRow : public Button {
 public:
  void Show(bool on) {
    m_buttonOn->SetActive(on);
    m_buttonOff->SetActive(!on);
  }

  Ref<Object> m_buttonOn;
  Ref<Object> m_buttonOff;
};
