#pragma once

#include "engine/prelude.h"

// Swallows every tap while something runs that must not be interrupted. Shows and hides are
// counted, so nested users balance.
class ControlBlock : public Component {
 public:
  static void Show(Action clickCallback = {});
  static void Hide();

 private:
  void Awake() override;

  Action m_clickedCallback;
};

Object& BuildControlBlock(Object& parent);
